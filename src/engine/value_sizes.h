#pragma once
// What the values of a set-up's items take in its file, for the one-terabyte
// limit and the size estimate alike. The limit has always counted 16 bytes a
// column; an item of the types after the seventeen counts at its longest value
// (with the quotes and separator the mode writes) where that is more, and the
// estimate takes each item at its mean value. A set-up that writes no item of
// those types keeps the original formulas (size_estimate.h) exactly.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "model/item_table.h"
#include "model/output_options.h"
#include "model/record_formats.h"
#include "platform/clock.h"

namespace rowsmith {

// The bytes of the longest value `item` can write in `options.encoding`,
// before any width, padding or CSV quoting (exact for the number types, a
// bound that no value passes for the others); nullopt for an item that
// writes nothing (a type code an older file gave) or whose parameters do not
// pass CheckItemParams.
std::optional<size_t> LongestValueBytes(const ItemDef& item, const OutputOptions& options);

// Values drawn for each item's mean by the window's estimate.
inline constexpr int64_t kEstimateSamples = 1000;

// The sizes of one line of a set-up whose items include the types after the
// seventeen.
class LineSizes {
 public:
  // Nullopt when `format` writes no items or none of those it writes is of
  // the types after the seventeen. Each item's mean is drawn from `samples`
  // records spread over 1..records (none: the means are left at 0, for the
  // limit alone).
  static std::optional<LineSizes> Of(const RecordFormat& format, int64_t columns,
                                     const ItemTable& items, const OutputOptions& options,
                                     const Clock& clock, int64_t records, int64_t samples);

  // True when `records` lines reach 10^12 bytes by the limit's count, or overflow.
  bool ExceedsLimit(int64_t records) const;
  // The estimated file size: the mean line `records` times, and what comes
  // before the first record.
  int64_t Estimate(int64_t records) const;

 private:
  uint64_t limitLine_ = 0;  // 16 bytes a column, more for the long values, and one
  double meanLine_ = 0;
  int64_t prologue_ = 0;  // byte-order mark and header line
};

}  // namespace rowsmith
