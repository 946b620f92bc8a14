#include "engine/run_tables.h"

#include <set>
#include <tuple>

#include "engine/column_plan.h"
#include "model/param_values.h"
#include "model/record_formats.h"
#include "model/type_catalogue.h"
#include "platform/civil_calendar.h"
#include "platform/count_text.h"
#include "types/day_texts.h"

namespace rowsmith {
namespace {

// A table as the writers key it: its days and layout. Birth dates are keyed
// by their ages, which fix the days at the run's moment, and counted at the
// most days those ages can span.
using TableKey = std::tuple<int32_t, int64_t, int64_t, bool>;

int64_t DayOfMoment(int64_t seconds) {
  return seconds / kSecondsPerDay - (seconds % kSecondsPerDay < 0 ? 1 : 0);
}

struct KeyedTable {
  TableKey key;
  size_t bytes;
};

std::optional<KeyedTable> TableOf(const ItemDef& item) {
  if (item.inertType) return std::nullopt;
  const ParamValues values(item.nTypeNo, item.params);
  const bool separated = values.Text("layout").starts_with("YYYY/MM/DD");
  switch (item.nTypeNo) {
    case DT_DATE_RANGE: {
      const int64_t first = values.Date("from");
      const int64_t last = values.Date("to");
      return KeyedTable{{item.nTypeNo, first, last, separated}, DayTexts::TableBytes(first, last)};
    }
    case DT_DATETIME_RANGE: {
      const int64_t first = DayOfMoment(values.DateTime("from"));
      const int64_t last = DayOfMoment(values.DateTime("to"));
      return KeyedTable{{item.nTypeNo, first, last, separated}, DayTexts::TableBytes(first, last)};
    }
    case DT_BIRTH_DATE: {
      const int64_t youngest = values.Integer("min_age");
      const int64_t oldest = values.Integer("max_age");
      const int64_t days = (oldest - youngest + 1) * 366;
      return KeyedTable{{item.nTypeNo, youngest, oldest, separated},
                        DayTexts::TableBytes(0, days - 1)};
    }
    default:
      return std::nullopt;
  }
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
    if (table && made.insert(table->key).second) bytes += table->bytes;
  }
  return bytes;
}

uint64_t WholeMegabytes(uint64_t bytes) {
  return (bytes + (uint64_t{1} << 20) - 1) >> 20;
}

}  // namespace rowsmith
