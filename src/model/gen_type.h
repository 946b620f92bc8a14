#pragma once

namespace rowsmith {

// Which record writer serves a run.
enum GenType : int {
  GEN_CSV_EASY = 1,
  GEN_CSV_QUOTED = 2,
  GEN_CSV_BARE = 3,
  GEN_TEXT_ZERO = 4,
  GEN_TEXT_SPACE = 5,
  GEN_TEXT_RANDOM = 6,
  GEN_TEXT_ITEMS = 7,
};

inline constexpr bool IsGenType(int value) {
  return value >= GEN_CSV_EASY && value <= GEN_TEXT_ITEMS;
}
inline constexpr bool IsCsvGenType(int value) {
  return value >= GEN_CSV_EASY && value <= GEN_CSV_BARE;
}
// The modes whose columns are the items of those numbers; the others fill
// their records without them.
inline constexpr bool WritesItems(int value) {
  return value == GEN_CSV_QUOTED || value == GEN_CSV_BARE || value == GEN_TEXT_ITEMS;
}

}  // namespace rowsmith
