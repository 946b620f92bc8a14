#include "platform/visible_text.h"

namespace rowsmith {
namespace {

bool IsControl(unsigned char byte) {
  return byte < 0x20 || byte == 0x7f;
}

void AppendEscape(std::string& out, unsigned char byte) {
  constexpr char kHexDigits[] = "0123456789abcdef";
  out += '\\';
  switch (byte) {
    case '\r':
      out += 'r';
      return;
    case '\n':
      out += 'n';
      return;
    case '\t':
      out += 't';
      return;
    default:
      out += 'x';
      out += kHexDigits[byte >> 4];
      out += kHexDigits[byte & 0x0f];
  }
}

}  // namespace

std::string VisibleControlChars(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsControl(byte)) {
      AppendEscape(out, byte);
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace rowsmith
