/*
 * FormatSettings asks FindSaveProblem about the set-up in the format FormatFor picks, and on a
 * problem returns it with no writes. Otherwise it builds the pieces in file order: the header, the
 * four set-up lines as one piece, one piece per item from ItemBlock, then the options section.
 * AppendLine ends every line with kLineEnd, and ItemBlock writes seven lines per item, plus the
 * parameter line in FILE3.
 */
#include "settings/settings_writer.h"

#include <string_view>

#include "settings/options_section.h"
#include "settings/save_check.h"
#include "types/type_catalogue.h"

namespace rowsmith {
namespace {

void AppendLine(std::string& out, std::string_view text) {
  out += text;
  out += kLineEnd;
}

std::string ItemBlock(const ItemDef& item, bool file3) {
  std::string block;
  AppendLine(block, std::to_string(item.nItemNo));
  AppendLine(block, std::to_string(item.nTypeNo));
  AppendLine(block, item.szTypeName);
  // In FILE3, an item whose type IsNewDataType accepts gets an empty text line, as FILE3 reading
  // refuses a non-empty one for the types after the seventeen.
  AppendLine(block, file3 && IsNewDataType(item.nTypeNo) ? std::string_view() : item.szText);
  AppendLine(block, std::to_string(item.nDataLen));
  AppendLine(block, std::to_string(item.nInitValue));
  AppendLine(block, std::to_string(item.nIncrement));
  if (file3) AppendLine(block, ParamLineOf(item));
  return block;
}

}  // namespace

FormattedSettings FormatSettings(const Setup& setup) {
  FormattedSettings result;
  const SettingsVariant format = FormatFor(setup);
  result.problem = FindSaveProblem(setup, format);
  // The check runs before any piece is built, so a refused set-up leaves `writes` empty.
  if (result.problem) return result;
  const bool file3 = format == SETTINGS_FILE3;

  result.writes.emplace_back(file3 ? kFile3Header : kFile2Header);
  std::string lines;
  AppendLine(lines, setup.recordCountText);
  AppendLine(lines, setup.itemCountText);
  AppendLine(lines, setup.outputNameText);
  AppendLine(lines, std::to_string(setup.genType));
  result.writes.push_back(std::move(lines));

  for (int32_t i = 0; i < setup.items.Count(); ++i) {
    result.writes.push_back(ItemBlock(setup.items.At(i), file3));
  }
  // An empty options section adds no piece.
  if (std::string options = FormatOptionsSection(setup.options); !options.empty()) {
    result.writes.push_back(std::move(options));
  }
  return result;
}

}  // namespace rowsmith
