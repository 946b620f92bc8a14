#pragma once
// The options of a set-up beyond the window's boxes, kept in the options
// section of a settings file. Their defaults are what a set-up without them
// has always written.
#include <cstdint>

namespace rowsmith {

struct OutputOptions {
  // Every value of the types after the seventeen is a function of the seed,
  // the item, the record and the draw: one seed, one file.
  uint64_t seed = 0;

  bool IsDefault() const { return *this == OutputOptions{}; }
  bool operator==(const OutputOptions&) const = default;
};

}  // namespace rowsmith
