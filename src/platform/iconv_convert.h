#pragma once
// Conversions between two of glibc's character sets. IconvConvert has a
// private iconv descriptor, so callers on any thread are safe; an
// IconvConverter keeps one for many conversions on one thread.
#include <iconv.h>

#include <optional>
#include <string>
#include <string_view>

namespace rowsmith {

class IconvConverter {
 public:
  IconvConverter(const char* to, const char* from);
  ~IconvConverter();
  IconvConverter(const IconvConverter&) = delete;
  IconvConverter& operator=(const IconvConverter&) = delete;

  // Nullopt when a character cannot be converted exactly (glibc's count of
  // irreversible conversions included), or the converter could not be opened.
  // With `lossy`, an undecodable byte is skipped and U+FFFD is emitted instead
  // (for UTF-8 targets only). Each conversion starts from the initial state.
  std::optional<std::string> Convert(std::string_view in, bool lossy);

 private:
  iconv_t cd_;
};

// One conversion with a converter of its own.
std::optional<std::string> IconvConvert(const char* to, const char* from, std::string_view in,
                                        bool lossy);

}  // namespace rowsmith
