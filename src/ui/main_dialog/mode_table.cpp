#include "ui/main_dialog/mode_table.h"

#include "model/gen_type.h"
#include "types/type_catalogue.h"
#include "ui/main_dialog/control_ids.h"

namespace rowsmith {
namespace {

constexpr std::string_view kItems = "項目数";
constexpr std::string_view kChars = "文字数";
constexpr std::string_view kPositions = "アイテム数";
constexpr std::string_view kItemNo = "項目番号";
constexpr std::string_view kPositionNo = "アイテム番号";

constexpr std::array<ModeSpec, 6> kModes = {{
    {OutputMode::CsvEasy, id::kModeCsvEasy, false, kItems, kItemNo, false, false, false},
    {OutputMode::CsvOptions, id::kModeCsvOptions, false, kItems, kItemNo, true, true, true},
    {OutputMode::TextZero, id::kModeTextZero, true, kChars, kItemNo, false, false, false},
    {OutputMode::TextSpace, id::kModeTextSpace, true, kChars, kItemNo, false, false, false},
    {OutputMode::TextRandom, id::kModeTextRandom, true, kChars, kItemNo, false, false, false},
    {OutputMode::TextItems, id::kModeTextItems, true, kPositions, kPositionNo, true, false, true},
}};

constexpr std::array<OutputMode, 2> kCsvModes = {OutputMode::CsvEasy, OutputMode::CsvOptions};
constexpr std::array<OutputMode, 4> kTextModes = {OutputMode::TextZero, OutputMode::TextSpace,
                                                  OutputMode::TextRandom, OutputMode::TextItems};

}  // namespace

const ModeSpec& SpecOf(OutputMode mode) {
  return kModes[static_cast<size_t>(mode)];
}

std::span<const OutputMode> ModesOfFormat(bool textFormat) {
  if (textFormat) return kTextModes;
  return kCsvModes;
}

int GenTypeOf(OutputMode mode, bool noQuotesChecked) {
  switch (mode) {
    case OutputMode::CsvEasy:
      return GEN_CSV_EASY;
    case OutputMode::CsvOptions:
      return noQuotesChecked ? GEN_CSV_BARE : GEN_CSV_QUOTED;
    case OutputMode::TextZero:
      return GEN_TEXT_ZERO;
    case OutputMode::TextSpace:
      return GEN_TEXT_SPACE;
    case OutputMode::TextRandom:
      return GEN_TEXT_RANDOM;
    case OutputMode::TextItems:
      return GEN_TEXT_ITEMS;
  }
  return GEN_CSV_EASY;
}

ModeRestore RestoreOfGenType(int genType) {
  switch (genType) {
    case GEN_CSV_QUOTED:
      return {OutputMode::CsvOptions, false};
    case GEN_CSV_BARE:
      return {OutputMode::CsvOptions, true};
    case GEN_TEXT_ZERO:
      return {OutputMode::TextZero, false};
    case GEN_TEXT_SPACE:
      return {OutputMode::TextSpace, false};
    case GEN_TEXT_RANDOM:
      return {OutputMode::TextRandom, false};
    case GEN_TEXT_ITEMS:
      return {OutputMode::TextItems, false};
    default:
      return {OutputMode::CsvEasy, false};
  }
}

EstimateKind EstimateKindOf(bool csvFormatChecked, bool textItemsChecked) {
  if (csvFormatChecked) return EstimateKind::Csv;
  if (textItemsChecked) return EstimateKind::TextItems;
  return EstimateKind::TextFill;
}

ItemBoxes BoxesOfType(int32_t code) {
  const TypeRow* type = FindType(code);
  return type ? type->boxes : ItemBoxes::None;
}

}  // namespace rowsmith
