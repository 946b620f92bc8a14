/*
 * Builds the Japanese warning for CSV hazards. At most three are named by item number and place,
 * and the rest are counted. The advice that follows takes its quoting text from the option words,
 * so the name it gives matches the one the dialog shows.
 */
#include "ui/common/csv_hazard_text.h"

#include "ui/common/option_words.h"

namespace rowsmith {
namespace {

// Items named one by one; the rest are counted.
constexpr size_t kNamedAtMost = 3;

std::string HazardText(const CsvTextHazard& hazard) {
  const std::string place = hazard.place == CsvTextPlace::Value ? "の値に「" : "の列名に「";
  return "項目番号" + std::to_string(hazard.itemNo) + place + hazard.character + "」";
}

}  // namespace

std::string CsvHazardsText(std::span<const CsvTextHazard> hazards) {
  if (hazards.empty()) return {};
  std::string text = "注意：";
  for (size_t i = 0; i < hazards.size() && i < kNamedAtMost; ++i) {
    if (i > 0) text += "、";
    text += HazardText(hazards[i]);
  }
  // With five hazards: three are named, then "（ほか2項目）" follows.
  if (hazards.size() > kNamedAtMost) {
    text += "（ほか" + std::to_string(hazards.size() - kNamedAtMost) + "項目）";
  }
  return text +
         "があり、CSVとして正しく読めないファイルになります。出力オプションの引用符の扱いを「" +
         std::string(OptionWordText("quoting", "rfc4180")) + "」にして下さい。";
}

}  // namespace rowsmith
