#include "engine/csv_text_hazards.h"

#include <string>
#include <string_view>

#include "engine/column_plan.h"
#include "types/common_params.h"
#include "types/type_catalogue.h"

namespace rowsmith {
namespace {

// The texts an item writes as they are, in the set-up's code page 932. Every
// other type writes digits, kana or letters only.
std::vector<KeyedText> ValueTexts(const ItemDef& item) {
  const TypeRow* row = item.inertType ? nullptr : FindType(item.nTypeNo);
  return row && row->verbatimTexts ? row->verbatimTexts(item) : std::vector<KeyedText>();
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
  for (const KeyedText& text : ValueTexts(item)) {
    if (std::optional<char> character = BreakingCharacter(text.text, bare)) {
      return CsvTextHazard{item.nItemNo, CsvTextPlace::Value, *character};
    }
  }
  if (!options.header) return std::nullopt;
  const std::optional<std::string> name = CommonParamValues::Of(item.params).name;
  if (!name) return std::nullopt;
  if (std::optional<char> character = BreakingCharacter(*name, bare)) {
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
