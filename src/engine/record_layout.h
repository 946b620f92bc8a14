#pragma once
// Where each item's value lies in a line of text with items: its byte offset
// and width, as far as widths fix them. A value without a width has the
// length it has, so the offsets after it vary from line to line.
#include <cstdint>
#include <optional>
#include <vector>

#include "model/setup.h"

namespace rowsmith {

// The one source of the positions that the preview's ruler and
// rowsmith-batch --layout say, in both counts: from 0 as slices take them
// ([offset, End) in Python and pandas' colspecs), and from 1 with both ends
// included as a person says them and loaders take them (「45〜103バイト目」,
// POSITION(45:103)).
struct LayoutField {
  int64_t position;               // the item position (1-based) it fills
  int32_t itemIndex;              // in the set-up's items
  std::optional<int64_t> offset;  // from the start of the line; none after a variable value
  std::optional<int64_t> width;   // none: as long as the value

  // From 0: the byte after the field.
  std::optional<int64_t> End() const {
    return offset && width ? std::optional(*offset + *width) : std::nullopt;
  }
  // From 1: the field's first byte, and its last (the byte before the first
  // when it takes none).
  std::optional<int64_t> FirstByte() const {
    return offset ? std::optional(*offset + 1) : std::nullopt;
  }
  std::optional<int64_t> LastByte() const { return End(); }
};

struct RecordLayout {
  std::vector<LayoutField> fields;
  std::optional<int64_t> lineBytes;  // every line's length without its line end, when fixed
};

// The layout of a set-up whose format has fixed widths (text with items) with
// `positions` item positions; empty for every other format.
RecordLayout RecordLayoutOf(const Setup& setup, int64_t positions);

}  // namespace rowsmith
