/*
 * Walks the planned columns of a fixed-width format, giving each field its offset and width and
 * summing these into the line length.
 */
#include "engine/record_layout.h"

#include "engine/column_plan.h"
#include "model/param_values.h"
#include "model/record_formats.h"
#include "types/type_catalogue.h"

namespace rowsmith {

RecordLayout RecordLayoutOf(const Setup& setup, int64_t positions) {
  RecordLayout layout;
  const RecordFormat* format = FormatOf(setup);
  if (!format || !format->fixedWidths) return layout;
  std::optional<int64_t> offset = 0;
  for (const PlannedColumn& planned : PlanColumns(setup.items, positions)) {
    const ItemDef& item = setup.items.At(planned.itemIndex);
    LayoutField field{planned.column, planned.itemIndex, offset, std::nullopt};
    // An item of an older file's unknown code writes nothing: no room at all.
    if (item.inertType || !FindType(item.nTypeNo)) field.width = 0;
    // An explicit width parameter overrides the zero width of an inert or unknown item.
    if (const std::optional<int64_t> width = CommonParamValues::Of(item.params).width) {
      field.width = width;
    }
    // Once a field has no width, every later offset and the line length stay unknown; widths 3 and
    // 5 give offsets 0, 3 and 8.
    offset = offset && field.width ? std::optional(*offset + *field.width) : std::nullopt;
    layout.fields.push_back(field);
  }
  layout.lineBytes = offset;
  return layout;
}

}  // namespace rowsmith
