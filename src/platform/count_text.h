#pragma once
// Reading numbers typed as text, the way the C library's strtol (base 10) and
// atoi read them.
#include <cstdint>
#include <string_view>

namespace rowsmith {

// Leading white space skipped, an optional sign, digits up to the first other
// byte; no digits give 0; the value is clamped to the signed 32-bit range.
int32_t ParseInt32(std::string_view text);

// A count box's value: ParseInt32 widened with its sign. "12abc" -> 12, "" -> 0.
inline int64_t ParseCount(std::string_view text) {
  return ParseInt32(text);
}

}  // namespace rowsmith
