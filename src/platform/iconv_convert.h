#pragma once
// One conversion between two of glibc's character sets with a private iconv
// descriptor, so callers on any thread are safe.
#include <optional>
#include <string>
#include <string_view>

namespace rowsmith {

// Nullopt when a character cannot be converted exactly (glibc's count of
// irreversible conversions included). With `lossy`, an undecodable byte is
// skipped and U+FFFD is emitted instead (for UTF-8 targets only).
std::optional<std::string> IconvConvert(const char* to, const char* from, std::string_view in,
                                        bool lossy);

}  // namespace rowsmith
