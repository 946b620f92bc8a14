#include "engine/file_prologue.h"

#include <string>

#include "engine/column_plan.h"

namespace rowsmith {
namespace {

// A column's name: its item's (code page 932); a column without an item is
// named by its number.
std::string ColumnName(const RecordShape& shape, int64_t column, int32_t itemIndex) {
  if (itemIndex < 0) return std::to_string(column);
  return ColumnNameOf(shape.items.At(itemIndex));
}

// The names quoted as the records' values are, escaped as they are.
void WriteHeaderLine(const RecordShape& shape, BlockBuffer& out) {
  const bool quoted = shape.format.quoted;
  const ValueContext values = LineValues(shape.format, shape.values);
  const std::vector<PlannedColumn> plan = shape.format.writesItems
                                              ? PlanColumns(shape.items, shape.columns)
                                              : std::vector<PlannedColumn>{};
  auto planned = plan.begin();
  for (int64_t column = 1; column <= shape.columns; ++column) {
    int32_t itemIndex = -1;
    if (planned != plan.end() && planned->column == column) itemIndex = (planned++)->itemIndex;
    if (column > 1) out.Append(',');
    if (quoted) out.Append('"');
    // The run's checks refuse a name the encoding cannot hold.
    const std::string name = values.Text(ColumnName(shape, column, itemIndex)).value_or("");
    out.Append(name.data(), name.size());
    if (quoted) out.Append('"');
  }
  const std::string_view lineEnd = shape.LineEnd();
  out.Append(lineEnd.data(), lineEnd.size());
}

}  // namespace

void WriteFilePrologue(const RecordShape& shape, BlockBuffer& out) {
  // Most encodings have no mark, and its empty view has no data to copy from.
  const std::string_view mark =
      shape.format.byteOrderMark ? ByteOrderMark(shape.values.options.encoding) : "";
  if (!mark.empty()) out.Append(mark.data(), mark.size());
  if (shape.values.options.header && shape.format.headerLine) WriteHeaderLine(shape, out);
  out.EndRecord();
}

}  // namespace rowsmith
