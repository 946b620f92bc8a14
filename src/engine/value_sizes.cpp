#include "engine/value_sizes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/byte_sink.h"
#include "engine/column_plan.h"
#include "engine/field_value.h"
#include "engine/file_prologue.h"
#include "engine/size_estimate.h"
#include "model/param_values.h"
#include "types/number_text.h"
#include "types/param_check.h"
#include "types/type_catalogue.h"

namespace rowsmith {
namespace {

// What the limit has always counted for a column, whatever fills it.
constexpr uint64_t kColumnFloor = 16;
// A header line is written out to be measured up to this many columns; past
// them it is left out of the estimate, next to lines of that many cells.
constexpr int64_t kMostMeasuredHeaderColumns = 100000;

constexpr uint64_t kDefaultCellModulus = 100000000;  // 10^8

// The digits of the column numbers of default cells 1..n (at least four each,
// the number taken modulo 10^8), summed.
uint64_t DefaultCellColumnDigits(int64_t n) {
  // Columns 1..m with m < 10^8: four digits up to 9999, then one more for each power of ten.
  auto below = [](uint64_t m) {
    uint64_t digits = 4 * m;
    for (uint64_t power = 10000; power <= m; power *= 10) digits += m - power + 1;
    return digits;
  };
  const auto count = static_cast<uint64_t>(std::max<int64_t>(n, 0));
  const uint64_t cycles = count / kDefaultCellModulus;
  // A whole cycle: columns 1..10^8 - 1, and the multiple of 10^8, shown as 0000.
  return cycles * (below(kDefaultCellModulus - 1) + 4) + below(count % kDefaultCellModulus);
}

uint64_t DefaultCellBytes(int64_t column, bool quoted) {
  const auto number = static_cast<uint64_t>(column) % kDefaultCellModulus;
  return 9 + static_cast<uint64_t>(std::max(4, DecimalLength(number))) + (quoted ? 2 : 0);
}

bool IsSizedByItsValues(const ItemDef& item) {
  const TypeRow* row = item.inertType ? nullptr : FindType(item.nTypeNo);
  return row && row->sizedByValues && !CheckItemParams(item.nTypeNo, item.params);
}

// The longest value of item `index` of `values`, exact for the number types.
size_t LongestOf(const FieldValueGenerator& values, int32_t index, const ItemDef& item,
                 bool fixedWidths) {
  const size_t longest = values.LongestValue(index);
  const bool widthGiven = fixedWidths && CommonParamValues::Of(item.params).width.has_value();
  const std::optional<size_t> number = LongestNumber(item);
  return number && !widthGiven ? std::min(longest, *number) : longest;
}

// The mean bytes of item `index`'s values over `samples` records spread evenly over 1..records.
double MeanOf(FieldValueGenerator& values, int32_t index, int64_t records, int64_t samples) {
  const int64_t drawn = std::min(samples, records);
  if (drawn <= 0) return 0;
  std::string room(values.RoomFor(index), '\0');
  double total = 0;
  for (int64_t k = 0; k < drawn; ++k) {
    const int64_t record = drawn == 1 ? 1
                                      : 1 + (records - 1) / (drawn - 1) * k +
                                            (records - 1) % (drawn - 1) * k / (drawn - 1);
    const char* end = values.WriteFieldValue(static_cast<uint64_t>(record), index, room.data());
    total += static_cast<double>(end - room.data());
  }
  return total / static_cast<double>(drawn);
}

// The byte-order mark and the header line, as the first part's file starts.
int64_t PrologueBytes(const RecordFormat& format, int64_t columns, const ItemTable& items,
                      const OutputOptions& options, const Clock& clock) {
  if (!options.header || !format.headerLine || columns > kMostMeasuredHeaderColumns) {
    return format.byteOrderMark ? static_cast<int64_t>(ByteOrderMark(options.encoding).size()) : 0;
  }
  struct CountingSink final : ByteSink {
    bool Write(const char*, size_t size) override {
      bytes += static_cast<int64_t>(size);
      return true;
    }
    int64_t bytes = 0;
  } sink;
  BlockBuffer out(sink, false);
  if (!out.Allocate()) return 0;
  WriteFilePrologue({format, columns, items, clock, MakeValueContext(options, clock, false)}, out);
  out.Flush();
  return sink.bytes;
}

}  // namespace

std::optional<size_t> LongestValueBytes(const ItemDef& item, const OutputOptions& options) {
  if (item.inertType || CheckItemParams(item.nTypeNo, item.params)) return std::nullopt;
  const FixedClock clock(0);
  ItemTable one;
  one.Add(item);
  const FieldValueGenerator values(one, clock, MakeValueContext(options, clock, false));
  return LongestOf(values, 0, item, false);
}

std::optional<LineSizes> LineSizes::Of(const RecordFormat& format, int64_t columns,
                                       const ItemTable& items, const OutputOptions& options,
                                       const Clock& clock, int64_t records, int64_t samples) {
  if (!format.writesItems || columns < 1) return std::nullopt;
  const std::vector<PlannedColumn> plan = PlanColumns(items, columns);
  if (std::none_of(plan.begin(), plan.end(), [&](const PlannedColumn& planned) {
        return IsSizedByItsValues(items.At(planned.itemIndex));
      })) {
    return std::nullopt;
  }
  const bool csv = format.csv;
  const bool quoted = format.csv && format.quoted;
  const uint64_t around = csv ? (quoted ? 3 : 1) : 0;  // the quotes and the separator
  // Drawn for a few records: no date table is worth making.
  FieldValueGenerator values(items, clock,
                             LineValues(format, MakeValueContext(options, clock, false)));
  LineSizes sizes;
  uint64_t limit = kColumnFloor * static_cast<uint64_t>(columns);
  double mean = static_cast<double>(LineEndBytes(options.lineEnd).size());
  if (csv) {
    // Every column a default cell and a comma between cells, then the items' cells instead.
    const auto count = static_cast<uint64_t>(columns);
    mean += static_cast<double>(count * (9 + (quoted ? 2 : 0)) + DefaultCellColumnDigits(columns) +
                                count - 1);
  }
  for (const PlannedColumn& planned : plan) {
    const ItemDef& item = items.At(planned.itemIndex);
    if (csv) mean -= static_cast<double>(DefaultCellBytes(planned.column, quoted));
    mean += MeanOf(values, planned.itemIndex, records, samples) + (quoted ? 2 : 0);
    if (IsSizedByItsValues(item)) {
      const uint64_t longest =
          LongestOf(values, planned.itemIndex, item, format.fixedWidths) + around;
      limit += std::max(longest, kColumnFloor) - kColumnFloor;
    }
  }
  sizes.limitLine_ = limit + 1;
  sizes.meanLine_ = mean;
  if (samples > 0) sizes.prologue_ = PrologueBytes(format, columns, items, options, clock);
  return sizes;
}

bool LineSizes::ExceedsLimit(int64_t records) const {
  if (records <= 0) return false;
  uint64_t total = 0;
  return __builtin_mul_overflow(limitLine_, static_cast<uint64_t>(records), &total) ||
         total >= static_cast<uint64_t>(kSizeLimitBytes);
}

int64_t LineSizes::Estimate(int64_t records) const {
  if (records <= 0) return 0;
  return std::llround(meanLine_ * static_cast<double>(records)) + prologue_;
}

}  // namespace rowsmith
