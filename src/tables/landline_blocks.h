#pragma once
// Landline numbers by prefecture: blocks of 10-digit numbers (with the leading 0) that
// libphonenumber takes, whatever digits complete them, for fixed lines of that prefecture.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "tables/prefectures.h"

namespace rowsmith::tables {

struct LandlineBlock {
  std::string_view leadingDigits;  // e.g. "0112": the fixed digits of the 10-digit number
  uint8_t areaCodeLength;          // digits of the area code with its 0: 2 for 03, 3 for 011 ...
};

// Entries of the image's table of each prefecture's first block: JIS codes 0 to 47 and one
// past the last.
inline constexpr size_t kLandlineFirstBlocks = kPrefectureCount + 2;

// The blocks of a prefecture (JIS code 1..47); empty for any other code. Loaded on first
// use; the texts are ASCII, the same in every encoding.
std::span<const LandlineBlock> LandlineBlocks(int prefecture);

}  // namespace rowsmith::tables
