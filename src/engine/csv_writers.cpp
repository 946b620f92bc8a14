// The three CSV writers: every column a default cell (GenType 1), or item
// values where items are defined, with or without quotes (GenTypes 2 and 3).
#include "engine/column_plan.h"
#include "engine/default_cells.h"
#include "engine/field_value.h"
#include "engine/writer_context.h"

namespace rowsmith {
namespace {

void AppendLineEnd(BlockBuffer& out) { out.Append("\r\n", 2); }

int WriteCsvItems(WriterContext& context, bool quoted) {
  const std::vector<PlannedColumn> plan = PlanColumns(context.items, context.columns);
  FieldValueGenerator values(context.items, context.clock);
  RecordDigits recordDigits(1);
  return RunRecords(context, [&](int64_t record) {
    int64_t next = 1;
    for (const PlannedColumn& planned : plan) {
      AppendDefaultCells(recordDigits, next, planned.column - 1, quoted, context.out);
      if (planned.column > 1) context.out.Append(',');
      if (quoted) context.out.Append('"');
      values.AppendFieldValue(static_cast<uint64_t>(record), planned.itemIndex, context.out);
      if (quoted) context.out.Append('"');
      next = planned.column + 1;
    }
    AppendDefaultCells(recordDigits, next, context.columns, quoted, context.out);
    AppendLineEnd(context.out);
    recordDigits.Increment();
  });
}

}  // namespace

int WriteCsvEasy(WriterContext& context) {
  RecordDigits recordDigits(1);
  return RunRecords(context, [&](int64_t) {
    AppendDefaultCells(recordDigits, 1, context.columns, true, context.out);
    AppendLineEnd(context.out);
    recordDigits.Increment();
  });
}

int WriteCsvQuoted(WriterContext& context) { return WriteCsvItems(context, true); }
int WriteCsvBare(WriterContext& context) { return WriteCsvItems(context, false); }

}  // namespace rowsmith
