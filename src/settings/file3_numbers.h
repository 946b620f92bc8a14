#pragma once
// What FILE3 asks of the numbers that decide which records and columns a run
// writes, so that a hand edit never changes them unseen: the reader refuses a
// file that breaks a rule, and saving refuses a set-up that would.
//  - The record and item counts are digits only (or empty, which a run
//    refuses): "100,000" or "1e5" would read as 100 or 1.
//  - The mode is one of 1 to 7, written as its digit.
//  - Every item number is digits only, 1 or more, and used once; in the modes
//    that write items, at most the item count, since an item past it writes
//    nothing. A column without an item keeps its default cell, as in every
//    format.
#include <cstdint>
#include <optional>
#include <string_view>

namespace rowsmith {

bool IsCountText(std::string_view text);

// The mode a FILE3 line names; nullopt for anything but "1" to "7".
std::optional<int> ReadFile3GenType(std::string_view text);

// The item number a FILE3 line names; nullopt unless it is digits only and
// 1 to 2,147,483,647.
std::optional<int32_t> ReadFile3ItemNo(std::string_view text);

// The highest item number the set-up's run writes; nullopt when the mode
// writes no items or the item count is below 1 (the run refuses that itself).
std::optional<int64_t> HighestWrittenItemNo(int genType, std::string_view itemCountText);

}  // namespace rowsmith
