#pragma once
// Where each item's value lies in a line of text with items: its byte offset
// and width, as far as widths fix them. A value without a width has the
// length it has, so the offsets after it vary from line to line.
#include <cstdint>
#include <optional>
#include <vector>

#include "model/setup.h"

namespace rowsmith {

struct LayoutField {
  int64_t position;               // the item position (1-based) it fills
  int32_t itemIndex;              // in the set-up's items
  std::optional<int64_t> offset;  // from the start of the line; none after a variable value
  std::optional<int64_t> width;   // none: as long as the value
};

struct RecordLayout {
  std::vector<LayoutField> fields;
  std::optional<int64_t> lineBytes;  // every line's length without its line end, when fixed
};

// The layout of a text-with-items set-up (GenType 7) with `positions` item
// positions; empty for every other GenType.
RecordLayout RecordLayoutOf(const Setup& setup, int64_t positions);

}  // namespace rowsmith
