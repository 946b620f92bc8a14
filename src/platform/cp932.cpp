#include "platform/cp932.h"

#include <cstdlib>

#include "platform/iconv_convert.h"

namespace rowsmith {

std::optional<std::string> Utf8ToCp932(std::string_view utf8) {
  auto cp932 = IconvConvert("CP932", "UTF-8", utf8, false);
  // glibc folds a few characters onto look-alikes (U+2014 onto the bytes of
  // U+2015, U+00A5 onto 0x5C): text that would not read back as typed is refused.
  if (!cp932 || IconvConvert("UTF-8", "CP932", *cp932, false) != utf8) return std::nullopt;
  return cp932;
}

std::optional<std::string> Cp932ToUtf8(std::string_view cp932) {
  return IconvConvert("UTF-8", "CP932", cp932, false);
}

std::string Cp932ToUtf8Lossy(std::string_view cp932) {
  return IconvConvert("UTF-8", "CP932", cp932, true).value_or(std::string());
}

std::string Cp932Literal(std::string_view utf8) {
  auto converted = Utf8ToCp932(utf8);
  if (!converted) std::abort();
  return *converted;
}

}  // namespace rowsmith
