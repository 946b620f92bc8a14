/*
 * A constexpr table of six ModeSpec rows drives the main dialog's mode buttons, with each row
 * built by Mode from its format's RecordFormat row. SpecOf indexes the table by the enum's value,
 * so the rows must stay in OutputMode's declaration order. GenTypeOf and RestoreOfGenType
 * translate both ways between a GenType and a mode plus the state of the no-quotes box.
 */
#include "ui/main_dialog/mode_table.h"

#include "model/gen_type.h"
#include "model/record_formats.h"
#include "types/type_catalogue.h"
#include "ui/main_dialog/control_ids.h"

namespace rowsmith {
namespace {

// A mode button selects the format of `genType`, or that of `noQuotesGenType`
// when "ダブルクォート無し" is checked (0: the box is off in the mode). What
// the button shows and enables follows the format: the item editor and the
// value boxes where it writes items.
constexpr ModeSpec Mode(OutputMode mode, int buttonId, int genType, int noQuotesGenType = 0) {
  // Captions and enables come only from the format of the primary genType; the no-quotes format is
  // never consulted for them.
  const RecordFormat& format = *FormatOfGenType(genType);
  return {mode,
          buttonId,
          genType,
          noQuotesGenType,
          !format.csv,
          format.countCaption,
          format.numberCaption,
          format.writesItems,
          noQuotesGenType != 0,
          format.writesItems};
}

constexpr std::array<ModeSpec, 6> kModes = {{
    Mode(OutputMode::CsvEasy, id::kModeCsvEasy, GEN_CSV_EASY),
    Mode(OutputMode::CsvOptions, id::kModeCsvOptions, GEN_CSV_QUOTED, GEN_CSV_BARE),
    Mode(OutputMode::TextZero, id::kModeTextZero, GEN_TEXT_ZERO),
    Mode(OutputMode::TextSpace, id::kModeTextSpace, GEN_TEXT_SPACE),
    Mode(OutputMode::TextRandom, id::kModeTextRandom, GEN_TEXT_RANDOM),
    Mode(OutputMode::TextItems, id::kModeTextItems, GEN_TEXT_ITEMS),
}};

constexpr std::array<OutputMode, 2> kCsvModes = {OutputMode::CsvEasy, OutputMode::CsvOptions};
constexpr std::array<OutputMode, 4> kTextModes = {OutputMode::TextZero, OutputMode::TextSpace,
                                                  OutputMode::TextRandom, OutputMode::TextItems};

}  // namespace

const ModeSpec& SpecOf(OutputMode mode) {
  // The cast to an index is valid only while kModes lists the modes in enum order.
  return kModes[static_cast<size_t>(mode)];
}

std::span<const OutputMode> ModesOfFormat(bool textFormat) {
  if (textFormat) return kTextModes;
  return kCsvModes;
}

int GenTypeOf(OutputMode mode, bool noQuotesChecked) {
  const ModeSpec& spec = SpecOf(mode);
  // For example, CsvOptions with the box checked gives GEN_CSV_BARE; CsvEasy ignores the box,
  // because its noQuotesGenType is 0.
  return noQuotesChecked && spec.noQuotesGenType != 0 ? spec.noQuotesGenType : spec.genType;
}

ModeRestore RestoreOfGenType(int genType) {
  for (const ModeSpec& spec : kModes) {
    // Within each row the primary genType is tested first, and the first row that matches wins.
    if (spec.genType == genType) return {spec.mode, false};
    if (spec.noQuotesGenType == genType) return {spec.mode, true};
  }
  // A value that matches no row restores as CsvEasy with the box unchecked.
  return {OutputMode::CsvEasy, false};
}

EstimateKind EstimateKindOf(bool csvFormatChecked, bool textItemsChecked) {
  if (csvFormatChecked) return EstimateKind::Csv;
  if (textItemsChecked) return EstimateKind::TextItems;
  return EstimateKind::TextFill;
}

ItemBoxes BoxesOfType(int32_t code) {
  const TypeRow* type = FindType(code);
  // A code missing from the catalogue shows no parameter boxes.
  return type ? type->boxes : ItemBoxes::None;
}

}  // namespace rowsmith
