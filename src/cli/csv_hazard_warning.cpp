/*
 * Words the CSV quoting warning for the batch terminal. Each hazard becomes a phrase naming the
 * item, the character and whether it sits in the value or the column name. The first three phrases
 * are joined and the rest are counted. WarnOfCsvHazards finds the hazards for a set-up and shows
 * the sentence as a warning through the run host.
 */
#include "cli/csv_hazard_warning.h"

#include "cli/translation.h"

namespace rowsmith {
namespace {

// Items named one by one, as the window names them; the rest are counted.
constexpr size_t kNamedAtMost = 3;

std::string HazardText(const CsvTextHazard& hazard) {
  const std::string itemNo = std::to_string(hazard.itemNo);
  // The character is made a one-character string so that it can fill a %2 placeholder.
  const std::string character(1, hazard.character);
  return hazard.place == CsvTextPlace::Value
             ? Tr("item %1 has '%2' in its value", {itemNo, character})
             : Tr("item %1 has '%2' in its column name", {itemNo, character});
}

}  // namespace

std::string CsvHazardWarning(std::span<const CsvTextHazard> hazards) {
  if (hazards.empty()) return {};
  std::string named;
  for (size_t i = 0; i < hazards.size() && i < kNamedAtMost; ++i) {
    // Joining goes through Tr so a translation can change the separator; with five hazards the
    // result reads "item 2 …, item 4 …, item 7 … (and 2 more)".
    named = i == 0 ? HazardText(hazards[i]) : Tr("%1, %2", {named, HazardText(hazards[i])});
  }
  if (hazards.size() > kNamedAtMost) {
    named = Tr("%1 (and %2 more)", {named, std::to_string(hazards.size() - kNamedAtMost)});
  }
  return Tr(
      "warning: %1, so the file will not read back as CSV; write it with --quoting=rfc4180 "
      "(or quoting=rfc4180 in the settings file's options)",
      {named});
}

void WarnOfCsvHazards(const Setup& setup, int64_t columns, RunHost& host) {
  const std::vector<CsvTextHazard> hazards = CsvHazardsOf(setup, columns);
  // Nothing is shown when the set-up has no hazards.
  if (!hazards.empty()) host.ShowMessage(CsvHazardWarning(hazards), MessageIcon::Warning);
}

}  // namespace rowsmith
