#include "settings/settings_writer.h"

#include <string_view>

#include "model/gen_type.h"

namespace rowsmith {
namespace {

// The caption of the item-count box, and of item numbers, as the mode shows them.
std::string_view ItemCountCaption(int genType) {
  if (genType == GEN_TEXT_ITEMS) return "アイテム数";
  if (IsGenType(genType) && !IsCsvGenType(genType)) return "文字数";
  return "項目数";
}

std::string_view ItemNumberCaption(int genType) {
  return genType == GEN_TEXT_ITEMS ? "アイテム番号" : "項目番号";
}

void AppendLine(std::string& out, std::string_view text) {
  out += text;
  out += kLineEnd;
}

std::optional<SaveProblem> CheckField(std::string_view text, size_t maxBytes,
                                      std::string_view fieldName) {
  auto fault = CheckStoredText(text, maxBytes);
  if (!fault) return std::nullopt;
  return SaveProblem{std::string(fieldName), *fault, maxBytes};
}

std::optional<SaveProblem> FindSaveProblem(const Setup& setup) {
  if (auto p = CheckField(setup.recordCountText, kMaxBoxTextBytes, "レコード数")) return p;
  if (auto p = CheckField(setup.itemCountText, kMaxBoxTextBytes, ItemCountCaption(setup.genType))) {
    return p;
  }
  if (auto p = CheckField(setup.outputNameText, kMaxBoxTextBytes, "ファイル名")) return p;
  for (int32_t i = 0; i < setup.items.Count(); ++i) {
    const ItemDef& item = setup.items.At(i);
    std::string name = std::string(ItemNumberCaption(setup.genType)) + std::to_string(item.nItemNo);
    if (auto p = CheckField(item.szTypeName, kItemTextMax, name + "の種類名")) return p;
    if (auto p = CheckField(item.szText, kItemTextMax, name + "の文字列")) return p;
  }
  return std::nullopt;
}

}  // namespace

FormattedSettings FormatSettings(const Setup& setup) {
  FormattedSettings result;
  result.problem = FindSaveProblem(setup);
  if (result.problem) return result;

  result.writes.emplace_back(kCurrentHeader);
  std::string lines;
  AppendLine(lines, setup.recordCountText);
  AppendLine(lines, setup.itemCountText);
  AppendLine(lines, setup.outputNameText);
  AppendLine(lines, std::to_string(setup.genType));
  result.writes.push_back(std::move(lines));

  for (int32_t i = 0; i < setup.items.Count(); ++i) {
    const ItemDef& item = setup.items.At(i);
    std::string block;
    AppendLine(block, std::to_string(item.nItemNo));
    AppendLine(block, std::to_string(item.nTypeNo));
    AppendLine(block, item.szTypeName);
    AppendLine(block, item.szText);
    AppendLine(block, std::to_string(item.nDataLen));
    AppendLine(block, std::to_string(item.nInitValue));
    AppendLine(block, std::to_string(item.nIncrement));
    result.writes.push_back(std::move(block));
  }
  return result;
}

}  // namespace rowsmith
