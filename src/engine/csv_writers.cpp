// The three CSV writers: every column a default cell (GenType 1), or item
// values where items are defined, with or without quotes (GenTypes 2 and 3).
#include <optional>

#include "engine/column_plan.h"
#include "engine/default_cells.h"
#include "engine/field_value.h"
#include "engine/writer_context.h"

namespace rowsmith {
namespace {

// Default cells made once per run take at most this much memory in all; the
// rest are appended cell by cell.
constexpr size_t kMadeCellsBudget = size_t{1} << 20;

// A stretch of a CSV line: the default cells of columns first..last, or the
// one column of an item.
struct CsvSegment {
  int64_t first;
  int64_t last;
  int32_t itemIndex;  // -1 for default cells
  std::optional<MadeDefaultCells> made;
};

std::vector<CsvSegment> LayOutLine(const std::vector<PlannedColumn>& plan, int64_t columns,
                                   bool quoted) {
  std::vector<CsvSegment> segments;
  size_t budget = kMadeCellsBudget;
  auto addDefaultCells = [&](int64_t first, int64_t last) {
    if (first > last) return;
    auto made = MadeDefaultCells::Make(first, last, quoted, budget);
    if (made) budget -= made->Size();
    segments.push_back({first, last, -1, std::move(made)});
  };
  int64_t next = 1;
  for (const PlannedColumn& planned : plan) {
    addDefaultCells(next, planned.column - 1);
    segments.push_back({planned.column, planned.column, planned.itemIndex, std::nullopt});
    next = planned.column + 1;
  }
  addDefaultCells(next, columns);
  return segments;
}

WriterStatus WriteCsv(WriterContext& context, const std::vector<PlannedColumn>& plan, bool quoted) {
  std::vector<CsvSegment> segments = LayOutLine(plan, context.columns, quoted);
  FieldValueGenerator values(context.items, context.clock);
  RecordDigits recordDigits(1);
  BlockBuffer& out = context.out;
  return RunRecords(context, [&](int64_t record) {
    for (CsvSegment& segment : segments) {
      if (segment.itemIndex < 0) {
        if (segment.made) {
          segment.made->AppendTo(recordDigits, out);
        } else {
          AppendDefaultCells(recordDigits, segment.first, segment.last, quoted, out);
        }
        continue;
      }
      char* at = out.Room(2);
      if (segment.first > 1) *at++ = ',';
      if (quoted) *at++ = '"';
      out.AdvanceTo(at);
      values.AppendFieldValue(static_cast<uint64_t>(record), segment.itemIndex, out);
      if (quoted) out.Append('"');
    }
    out.Append("\r\n", 2);
    recordDigits.Increment();
  });
}

}  // namespace

WriterStatus WriteCsvEasy(WriterContext& context) {
  return WriteCsv(context, {}, true);
}

WriterStatus WriteCsvQuoted(WriterContext& context) {
  return WriteCsv(context, PlanColumns(context.items, context.columns), true);
}

WriterStatus WriteCsvBare(WriterContext& context) {
  return WriteCsv(context, PlanColumns(context.items, context.columns), false);
}

}  // namespace rowsmith
