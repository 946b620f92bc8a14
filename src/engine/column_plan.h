#pragma once
// Which item fills which column, looked up once per run: the first live item,
// in table order, with that item number. Items numbered above the column count
// (or below 1) are never written.
#include <cstdint>
#include <string>
#include <vector>

#include "model/item_table.h"

namespace rowsmith {

struct PlannedColumn {
  int64_t column;     // 1-based
  int32_t itemIndex;  // index in the ItemTable
};

// Sorted by column; at most one entry per column, so its size is bounded by the
// table, not by the column count.
std::vector<PlannedColumn> PlanColumns(const ItemTable& items, int64_t columnCount);

// The name of an item's column, as a header line and --layout give it: its
// `name`, else its stored type name (code page 932).
std::string ColumnNameOf(const ItemDef& item);

}  // namespace rowsmith
