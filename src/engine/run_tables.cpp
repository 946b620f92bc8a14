/*
 * Works out the memory of a run's shared date tables before anything is written. It plans the
 * set-up's columns, asks each planned item's type for the table it would use, and adds each
 * distinct table's bytes once, keyed by type code, first and last day or age, and layout.
 */
#include "engine/run_tables.h"

#include <set>
#include <tuple>

#include "engine/column_plan.h"
#include "model/param_values.h"
#include "model/record_formats.h"
#include "platform/civil_calendar.h"
#include "platform/count_text.h"
#include "types/day_texts.h"
#include "types/type_catalogue.h"

namespace rowsmith {
namespace {

// A table as the writers key it: its type, days (or ages) and layout.
using TableKey = std::tuple<int32_t, int64_t, int64_t, bool>;

struct KeyedTable {
  TableKey key;
  size_t bytes;
};

// Nullopt for an inert item, a type code FindType does not know, or a type with no day table.
std::optional<KeyedTable> TableOf(const ItemDef& item) {
  const TypeRow* row = item.inertType ? nullptr : FindType(item.nTypeNo);
  if (!row || !row->dayTable) return std::nullopt;
  const DayTableUse table = row->dayTable(item.params);
  return KeyedTable{{row->code, table.first, table.last, table.separated}, table.bytes};
}

}  // namespace

uint64_t RunTableBytes(const Setup& setup) {
  const RecordFormat* format = FormatOf(setup);
  if (!format || !format->writesItems) return 0;
  const int64_t columns = ParseCount(setup.itemCountText);
  if (columns < 1) return 0;
  std::set<TableKey> made;
  uint64_t bytes = 0;
  for (const PlannedColumn& planned : PlanColumns(setup.items, columns)) {
    const std::optional<KeyedTable> table = TableOf(setup.items.At(planned.itemIndex));
    // insert(...).second is true only for a new key, so two items with the same range and layout
    // add their bytes once.
    if (table && made.insert(table->key).second) bytes += table->bytes;
  }
  return bytes;
}

uint64_t WholeMegabytes(uint64_t bytes) {
  // Adding 2^20 - 1 before the shift rounds up: 1 byte gives 1, 1048576 gives 1, 1048577 gives 2.
  return (bytes + (uint64_t{1} << 20) - 1) >> 20;
}

}  // namespace rowsmith
