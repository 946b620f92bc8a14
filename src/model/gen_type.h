#pragma once

namespace rowsmith {

// The mode numbers of a settings file's line 5, each choosing a record format
// (model/record_formats.h).
enum GenType : int {
  GEN_CSV_EASY = 1,
  GEN_CSV_QUOTED = 2,
  GEN_CSV_BARE = 3,
  GEN_TEXT_ZERO = 4,
  GEN_TEXT_SPACE = 5,
  GEN_TEXT_RANDOM = 6,
  GEN_TEXT_ITEMS = 7,
};

}  // namespace rowsmith
