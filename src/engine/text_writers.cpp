// The four text writers: lines of zeros, blanks or random characters, and
// lines of item values placed one after another.
#include <algorithm>

#include "engine/column_plan.h"
#include "engine/constant_lines.h"
#include "engine/field_value.h"
#include "engine/random_text.h"
#include "engine/writer_context.h"

namespace rowsmith {
namespace {

// Lines from these writers always end with "\r\n", whatever else the context holds.
void AppendLineEnd(BlockBuffer& out) {
  out.Append("\r\n", 2);
}

}  // namespace

// Zero and blank lines both go to WriteConstantLines, differing only in the fill byte.
WriterStatus WriteTextZero(WriterContext& context) {
  return WriteConstantLines(context, '0');
}
WriterStatus WriteTextSpace(WriterContext& context) {
  return WriteConstantLines(context, ' ');
}

// One generator serves the whole run, drawn on from line to line; the record number is not used.
// Each line is filled in pieces of at most kMaxPiece.
WriterStatus WriteTextRandom(WriterContext& context) {
  CrtRandom random;
  return RunRecords(context, [&](int64_t) {
    for (int64_t left = context.columns; left > 0;) {
      size_t piece = static_cast<size_t>(std::min<int64_t>(left, BlockBuffer::kMaxPiece));
      FillRandomText(random, context.out.Room(piece), piece);
      context.out.Advance(piece);
      left -= static_cast<int64_t>(piece);
    }
    AppendLineEnd(context.out);
  });
}

WriterStatus WriteTextItems(WriterContext& context) {
  // The columns are planned once; each record then appends every planned column's value in order
  // and a line end.
  const std::vector<PlannedColumn> plan = PlanColumns(context.items, context.columns);
  FieldValueGenerator values(context.items, context.clock);
  return RunRecords(context, [&](int64_t record) {
    for (const PlannedColumn& planned : plan) {
      values.AppendFieldValue(static_cast<uint64_t>(record), planned.itemIndex, context.out);
    }
    AppendLineEnd(context.out);
  });
}

}  // namespace rowsmith
