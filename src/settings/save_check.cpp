/*
 * Chooses between FILE2 and FILE3 for a set-up and finds the first thing that would not read back
 * unchanged. FindSaveProblem checks in a fixed order: the three box texts, then the FILE3 counts
 * and item numbers, then each item in table order. Because the first problem found is returned,
 * this order decides which message the user sees. ParamLineOf gives the normalized parameter line
 * whose length is checked here.
 */
#include "settings/save_check.h"

#include <set>
#include <string_view>

#include "model/record_formats.h"
#include "platform/cp932.h"
#include "settings/file3_numbers.h"
#include "types/param_check.h"
#include "types/type_catalogue.h"

namespace rowsmith {
namespace {

// The caption depends on the mode, followed by the number, for example the caption and then "3".
std::string ItemName(const Setup& setup, int32_t itemNo) {
  return std::string(ItemNumberCaption(setup.genType)) + std::to_string(itemNo);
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
  // The normalized line is what gets measured, against 8,190 bytes.
  return CheckField(ParamLineOf(item), kMaxParamTextBytes, name + "の詳細");
}

std::optional<SaveProblem> CheckFile3Count(std::string_view text, std::string_view caption) {
  if (IsCountText(text)) return std::nullopt;
  return SaveProblem{
      SaveProblem::CountNotDigits, std::string(caption), {}, 0, Cp932ToUtf8Lossy(text)};
}

// The numbers that decide what a run writes, as FILE3 reads them back.
std::optional<SaveProblem> CheckFile3Numbers(const Setup& setup) {
  // The item count is checked before HighestWrittenItemNo parses its text.
  if (auto p = CheckFile3Count(setup.recordCountText, "レコード数")) return p;
  const std::string_view countCaption = ItemCountCaption(setup.genType);
  if (auto p = CheckFile3Count(setup.itemCountText, countCaption)) return p;
  // Nullopt puts no upper bound on item numbers.
  const std::optional<int64_t> highest = HighestWrittenItemNo(setup.genType, setup.itemCountText);
  std::set<int32_t> seen;
  for (int32_t i = 0; i < setup.items.Count(); ++i) {
    const int32_t itemNo = setup.items.At(i).nItemNo;
    // The problem starts as ItemNoBelowOne and only its kind and details change for the later
    // cases.
    SaveProblem problem{SaveProblem::ItemNoBelowOne, ItemName(setup, itemNo)};
    if (itemNo < 1) return problem;
    if (highest && itemNo > *highest) {
      problem.kind = SaveProblem::ItemNoPastCount;
      problem.detail = countCaption;
      problem.count = *highest;
      return problem;
    }
    // With item numbers 2, 5 and 2, the insert fails on the third item, and that item is named.
    if (!seen.insert(itemNo).second) {
      problem.kind = SaveProblem::RepeatedItemNo;
      return problem;
    }
  }
  return std::nullopt;
}

}  // namespace

SettingsVariant FormatFor(const Setup& setup) {
  // A changed option alone calls for FILE3, whatever the items hold.
  if (!setup.options.IsDefault()) return SETTINGS_FILE3;
  for (int32_t i = 0; i < setup.items.Count(); ++i) {
    const ItemDef& item = setup.items.At(i);
    // A new type on an inert item does not call for FILE3, but any non-empty parameters do.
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
  if (file3) {
    // In FILE3 the counts and item numbers are checked before any item's own texts.
    if (auto p = CheckFile3Numbers(setup)) return p;
  }
  for (int32_t i = 0; i < setup.items.Count(); ++i) {
    const ItemDef& item = setup.items.At(i);
    std::string name = ItemName(setup, item.nItemNo);
    if (file3) {
      if (auto p = CheckFile3Item(item, name)) return p;
    }
    // The type name is checked in both formats.
    if (auto p = CheckField(item.szTypeName, kItemTextMax, name + "の種類名")) return p;
    // FILE3 writes no text for the types after the seventeen.
    if (file3 && IsNewDataType(item.nTypeNo)) continue;
    // The text is checked for FILE2 and for FILE3 items of the older types.
    if (auto p = CheckField(item.szText, kItemTextMax, name + "の文字列")) return p;
  }
  return std::nullopt;
}

std::string ParamLineOf(const ItemDef& item) {
  // The parameters are normalized for their type before they are formatted.
  return FormatParamLine(NormalizeParams(item.nTypeNo, item.params));
}

}  // namespace rowsmith
