#pragma once
// The output formats and modes of the main dialog: which record format each
// mode button selects, what its operation sets (taken from the format's row),
// and how a stored GenType is restored.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/size_estimate.h"
#include "types/type_row.h"

namespace rowsmith {

enum class OutputMode { CsvEasy, CsvOptions, TextZero, TextSpace, TextRandom, TextItems };

struct ModeSpec {
  OutputMode mode;
  int buttonId;
  int genType;          // the format it selects
  int noQuotesGenType;  // the format with "ダブルクォート無し" checked; 0: none
  bool textFormat;
  std::string_view itemCountLabel;  // text of 1029
  std::string_view itemNoLabel;     // text of 1030
  bool editorEnabled;               // 1008, 1015, 1006, 1014, 1007
  bool noQuotesEnabled;             // 1019
  bool valueBoxesEnabled;           // 1013, 1021, 1022, 1023
};

const ModeSpec& SpecOf(OutputMode mode);

// The mode buttons of one format, in the order of their row.
std::span<const OutputMode> ModesOfFormat(bool textFormat);

// CSV with options writes without quotes when "ダブルクォート無し" is checked.
int GenTypeOf(OutputMode mode, bool noQuotesChecked);

// A stored GenType (1..7) as the window shows it: the mode and whether the
// check box "ダブルクォート無し" is checked.
struct ModeRestore {
  OutputMode mode;
  bool noQuotesChecked;
};
// Only for a format's GenType (FormatOfGenType); a value outside leaves the
// mode as it is.
ModeRestore RestoreOfGenType(int genType);

// Which formula the size display uses, from the check marks of the format
// buttons and of the text-with-options button (tested in that order).
EstimateKind EstimateKindOf(bool csvFormatChecked, bool textItemsChecked);

// The parameter boxes the item editor shows for a data type, as its row says:
// the serial set (1020/1021, 1024/1022, 1025/1023), the string set
// (1017/1013), or neither, as for the types after the seventeen, whose
// settings the item dialog takes.
ItemBoxes BoxesOfType(int32_t code);

}  // namespace rowsmith
