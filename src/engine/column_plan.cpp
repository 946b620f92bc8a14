/*
 * Scans the item table once to map in-range item numbers to columns, keeping one item per column
 * and sorting by column, and gives each column's name.
 */
#include "engine/column_plan.h"

#include <algorithm>

#include "types/common_params.h"

namespace rowsmith {

std::vector<PlannedColumn> PlanColumns(const ItemTable& items, int64_t columnCount) {
  std::vector<PlannedColumn> plan;
  for (int32_t i = 0; i < items.Count(); ++i) {
    int64_t column = items.At(i).nItemNo;
    if (column < 1 || column > columnCount) continue;
    // Only the index the lookup by number returns is kept, so duplicate item numbers yield at most
    // one entry per column.
    if (items.FindByItemNo(column) == i) plan.push_back({column, i});
  }
  std::sort(plan.begin(), plan.end(),
            [](const PlannedColumn& a, const PlannedColumn& b) { return a.column < b.column; });
  return plan;
}

std::string ColumnNameOf(const ItemDef& item) {
  // Uses the item's name parameter when it is set, else its stored type name.
  return CommonParamValues::Of(item.params).name.value_or(item.szTypeName);
}

}  // namespace rowsmith
