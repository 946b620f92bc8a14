#pragma once
// Which item fills which column, looked up once per run: the first live item,
// in table order, with that item number. Items numbered above the column count
// (or below 1) are never written.
#include <cstdint>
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

}  // namespace rowsmith
