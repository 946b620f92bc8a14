#include "engine/csv_text_hazards.h"

#include <string>
#include <string_view>

#include "engine/column_plan.h"
#include "model/data_type.h"
#include "model/param_values.h"

namespace rowsmith {
namespace {

constexpr std::string_view kChoicesKey = "choices";

// The texts an item writes as they are, in the set-up's code page 932. Every
// other type writes digits, kana or letters only.
std::vector<std::string> ValueTexts(const ItemDef& item) {
  if (item.inertType) return {};
  if (item.nTypeNo == DT_STRING) return {item.szText};
  if (item.nTypeNo == DT_CHOICE) return ParamValues(item.nTypeNo, item.params).List(kChoicesKey);
  return {};
}

// A quote or a comma is never the second byte of a code page 932 character,
// so looking at bytes finds only real ones.
std::optional<char> BreakingCharacter(std::string_view text, bool bare) {
  if (text.find('"') != std::string_view::npos) return '"';
  if (bare && text.find(',') != std::string_view::npos) return ',';
  return std::nullopt;
}

}  // namespace

std::optional<CsvTextHazard> CsvHazardOf(const ItemDef& item, const RecordFormat& format,
                                         const OutputOptions& options) {
  if (options.quoting != Quoting::AsIs || !format.csv || !format.writesItems) {
    return std::nullopt;
  }
  const bool bare = !format.quoted;
  for (const std::string& text : ValueTexts(item)) {
    if (std::optional<char> character = BreakingCharacter(text, bare)) {
      return CsvTextHazard{item.nItemNo, CsvTextPlace::Value, *character};
    }
  }
  if (!options.header) return std::nullopt;
  const std::optional<std::string_view> name = item.params.Find(kNameKey);
  if (!name) return std::nullopt;
  if (std::optional<char> character = BreakingCharacter(UnescapeValue(*name), bare)) {
    return CsvTextHazard{item.nItemNo, CsvTextPlace::ColumnName, *character};
  }
  return std::nullopt;
}

std::vector<CsvTextHazard> CsvHazardsOf(const Setup& setup, int64_t columns) {
  std::vector<CsvTextHazard> hazards;
  const RecordFormat* format = FormatOf(setup);
  if (!format) return hazards;
  for (const PlannedColumn& planned : PlanColumns(setup.items, columns)) {
    if (auto hazard = CsvHazardOf(setup.items.At(planned.itemIndex), *format, setup.options)) {
      hazards.push_back(*hazard);
    }
  }
  return hazards;
}

}  // namespace rowsmith
