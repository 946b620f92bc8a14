#include "settings/save_check.h"

#include <string_view>

#include "model/gen_type.h"
#include "model/param_check.h"
#include "model/type_catalogue.h"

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

std::optional<SaveProblem> CheckField(std::string_view text, size_t maxBytes,
                                      std::string_view fieldName) {
  auto fault = CheckStoredText(text, maxBytes);
  if (!fault) return std::nullopt;
  return SaveProblem{SaveProblem::Text, std::string(fieldName), *fault, maxBytes, {}};
}

// What FILE3 adds for an item: a code it can name, parameters that read back.
std::optional<SaveProblem> CheckFile3Item(const ItemDef& item, const std::string& name) {
  const std::string code = std::to_string(item.nTypeNo);
  // Its code would name a type it never had.
  if (item.inertType) return SaveProblem{SaveProblem::InertType, name, {}, 0, code};
  if (!FindType(item.nTypeNo)) return SaveProblem{SaveProblem::UnknownType, name, {}, 0, code};
  if (auto problem = CheckItemParams(item.nTypeNo, item.params)) {
    return SaveProblem{SaveProblem::BadParams, name, {}, 0, DescribeParamProblem(item, *problem)};
  }
  return CheckField(ParamLineOf(item), kMaxParamTextBytes, name + "の詳細");
}

}  // namespace

SettingsVariant FormatFor(const Setup& setup) {
  if (!setup.options.IsDefault()) return SETTINGS_FILE3;
  for (int32_t i = 0; i < setup.items.Count(); ++i) {
    const ItemDef& item = setup.items.At(i);
    if ((!item.inertType && IsNewDataType(item.nTypeNo)) || !item.params.Empty()) {
      return SETTINGS_FILE3;
    }
  }
  return SETTINGS_FILE2;
}

std::optional<SaveProblem> FindSaveProblem(const Setup& setup, SettingsVariant format) {
  if (auto p = CheckField(setup.recordCountText, kMaxBoxTextBytes, "レコード数")) return p;
  if (auto p = CheckField(setup.itemCountText, kMaxBoxTextBytes, ItemCountCaption(setup.genType))) {
    return p;
  }
  if (auto p = CheckField(setup.outputNameText, kMaxBoxTextBytes, "ファイル名")) return p;
  const bool file3 = format == SETTINGS_FILE3;
  for (int32_t i = 0; i < setup.items.Count(); ++i) {
    const ItemDef& item = setup.items.At(i);
    std::string name = std::string(ItemNumberCaption(setup.genType)) + std::to_string(item.nItemNo);
    if (file3) {
      if (auto p = CheckFile3Item(item, name)) return p;
    }
    if (auto p = CheckField(item.szTypeName, kItemTextMax, name + "の種類名")) return p;
    // FILE3 writes no text for the types after the seventeen.
    if (file3 && IsNewDataType(item.nTypeNo)) continue;
    if (auto p = CheckField(item.szText, kItemTextMax, name + "の文字列")) return p;
  }
  return std::nullopt;
}

std::string ParamLineOf(const ItemDef& item) {
  return FormatParamLine(NormalizeParams(item.nTypeNo, item.params));
}

}  // namespace rowsmith
