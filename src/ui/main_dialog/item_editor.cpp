/*
 * Checks and adds items for both the main editor and the item dialog, and gives an item's list row
 * texts. Both add paths go through CheckNumber, so a number below 1, a number in use and a full
 * table are refused in that order. Only the editor path parses the boxes and fills the fields its
 * type uses.
 */
#include "ui/main_dialog/item_editor.h"

#include <algorithm>

#include "model/data_type.h"
#include "platform/count_text.h"
#include "types/type_catalogue.h"
#include "ui/common/window_texts.h"
#include "ui/main_dialog/param_summary.h"

namespace rowsmith {
namespace {

std::string Decimal(int32_t value) {
  return std::to_string(value);
}

// Checks the number of `itemNo` as CheckNewItemNumber does.
ItemAddResult CheckNumber(const ItemTable& table, int32_t itemNo) {
  ItemAddResult result;
  result.itemNo = itemNo;
  // The order decides which refusal is shown: a 0 reports "below one" even when the table is also
  // full.
  if (itemNo <= 0) {
    result.refusal = ui_text::kItemNoBelowOne;
  } else if (table.FindByItemNo(itemNo) >= 0) {
    result.refusal = ui_text::kItemNoInUse;
  } else if (table.Count() >= ItemTable::kCapacity) {
    result.refusal = ui_text::kItemTableFull;
  }
  return result;
}

}  // namespace

ItemAddResult CheckNewItemNumber(const ItemTable& table, std::string_view itemNoText) {
  return CheckNumber(table, ParseInt32(itemNoText));
}

ItemAddResult AddItemFromEditor(ItemTable& table, const ItemEditorInput& input) {
  ItemAddResult result = CheckNewItemNumber(table, input.itemNoText);
  if (!result.refusal.empty()) return result;

  ItemDef item;
  item.nItemNo = result.itemNo;
  item.nTypeNo = input.typeCode;
  item.szTypeName = std::string(StoredTypeName(input.typeCode));
  const TypeRow* type = FindType(input.typeCode);
  // A code with no catalogue row gives an item with only its number, type code and stored name
  // set.
  switch (type ? type->boxes : ItemBoxes::None) {
    case ItemBoxes::Serial:
      item.nDataLen = ParseInt32(input.dataLenText);
      item.nInitValue = ParseInt32(input.initValueText);
      item.nIncrement = ParseInt32(input.incrementText);
      // SerialText runs after the three numbers are set, since it is built from them.
      item.szText = SerialText(item);
      break;
    case ItemBoxes::String:
      item.szText = input.stringText;
      break;
    case ItemBoxes::None:
      break;
  }
  result.added = table.Add(item);
  return result;
}

ItemAddResult AddItemFromDialog(ItemTable& table, const ItemDef& item) {
  ItemAddResult result = CheckNumber(table, item.nItemNo);
  // The dialog's item is added as the dialog made it; only its number is checked again.
  if (result.refusal.empty()) result.added = table.Add(item);
  return result;
}

std::array<std::string, 7> ItemRowTexts(const ItemDef& item) {
  return {Decimal(item.nItemNo),   Decimal(item.nTypeNo),  item.szTypeName,
          StringColumnText(item),  Decimal(item.nDataLen), Decimal(item.nInitValue),
          Decimal(item.nIncrement)};
}

int32_t ItemNumberListLength(int64_t itemCount) {
  // A count of 12000 gives 9999, and a negative count gives 0.
  return static_cast<int32_t>(std::clamp<int64_t>(itemCount, 0, kItemNumberListMax));
}

}  // namespace rowsmith
