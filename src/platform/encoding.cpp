/*
 * Names each Encoding for glibc's iconv and for messages, and converts texts from code page 932 or
 * UTF-8 into a target encoding through IconvConvert. Strict conversions give nullopt on any bad
 * byte or unmappable character. Even when the source and target are the same, a conversion runs to
 * validate the bytes, and only its success is used. CharLength sizes a character from its first
 * byte alone.
 */
#include "platform/encoding.h"

#include "platform/iconv_convert.h"

namespace rowsmith {

const char* IconvCharsetName(Encoding encoding) {
  switch (encoding) {
    case Encoding::Cp932:
      return "CP932";
    case Encoding::Utf8:
    case Encoding::Utf8Bom:
      return "UTF-8";
    case Encoding::EucJpMs:
      return "EUC-JP-MS";
  }
  // Reached only for a value outside the enumerators.
  return "CP932";
}

const char* EncodingDisplayName(Encoding encoding) {
  switch (encoding) {
    case Encoding::Cp932:
      return "Shift_JIS";
    case Encoding::Utf8:
      return "UTF-8";
    case Encoding::Utf8Bom:
      return "UTF-8（BOM付き）";
    case Encoding::EucJpMs:
      return "EUC-JP";
  }
  return "";
}

std::optional<std::string> FromCp932(std::string_view cp932, Encoding encoding) {
  if (encoding == Encoding::Cp932) {
    // Checked all the same, so that every encoding refuses the same bytes.
    if (!IconvConvert("UTF-8", "CP932", cp932, false)) return std::nullopt;
    return std::string(cp932);
  }
  return IconvConvert(IconvCharsetName(encoding), "CP932", cp932, false);
}

std::optional<std::string> FromUtf8(std::string_view utf8, Encoding encoding) {
  if (encoding == Encoding::Utf8 || encoding == Encoding::Utf8Bom) {
    // Converting UTF-8 to UTF-8 only validates the bytes; the input is then returned unchanged.
    if (!IconvConvert("UTF-8", "UTF-8", utf8, false)) return std::nullopt;
    return std::string(utf8);
  }
  std::optional<std::string> converted =
      IconvConvert(IconvCharsetName(encoding), "UTF-8", utf8, false);
  // glibc folds a few characters onto look-alikes: only an exact round trip counts.
  if (!converted || IconvConvert("UTF-8", IconvCharsetName(encoding), *converted, false) != utf8) {
    return std::nullopt;
  }
  return converted;
}

std::string ToUtf8Lossy(std::string_view bytes, Encoding encoding) {
  return IconvConvert("UTF-8", IconvCharsetName(encoding), bytes, true).value_or(std::string());
}

size_t CharLength(std::string_view text, Encoding encoding) {
  // text must not be empty, since text[0] is read before any check.
  const auto first = static_cast<unsigned char>(text[0]);
  size_t length = 1;
  switch (encoding) {
    case Encoding::Cp932:
      length = (first >= 0x81 && first <= 0x9F) || (first >= 0xE0 && first <= 0xFC) ? 2 : 1;
      break;
    case Encoding::Utf8:
    case Encoding::Utf8Bom:
      // Decides by the lead byte only: 0xF0 and up is 4 bytes, 0xE0 and up is 3, 0xC0 and up is 2.
      // ASCII and continuation bytes count as 1.
      length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
      break;
    case Encoding::EucJpMs:
      // In EUC-JP, 0x8F starts a three-byte JIS X 0212 character, 0x8E a two-byte half-width kana,
      // and 0xA1..0xFE a two-byte JIS X 0208 character.
      length = first == 0x8F ? 3 : (first == 0x8E || (first >= 0xA1 && first <= 0xFE)) ? 2 : 1;
      break;
  }
  // A character cut short by the end of text is clamped to what remains. For example, a lone 0x82
  // in code page 932 gives 1.
  return length < text.size() ? length : text.size();
}

std::string_view ByteOrderMark(Encoding encoding) {
  // An empty mark still points somewhere: callers copy it with memcpy.
  return encoding == Encoding::Utf8Bom ? std::string_view("\xEF\xBB\xBF") : std::string_view("");
}

}  // namespace rowsmith
