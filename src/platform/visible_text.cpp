/*
 * Spells out control bytes so that shown text cannot drive a terminal; every other byte, the high
 * ones included, is copied unchanged.
 */
#include "platform/visible_text.h"

namespace rowsmith {

std::string VisibleControlChars(std::string_view text) {
  static constexpr char kHexDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) {
      out += c;
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      out += "\\x";
      // High nibble first, then low: byte 0x1b gives "\x1b" and DEL gives "\x7f".
      out += kHexDigits[byte >> 4];
      out += kHexDigits[byte & 0xf];
    }
  }
  return out;
}

}  // namespace rowsmith
