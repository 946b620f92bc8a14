#include "ui/main_dialog/item_editor.h"

#include <algorithm>
#include <cstdio>

#include "model/data_type.h"
#include "platform/count_text.h"
#include "ui/main_dialog/window_texts.h"

namespace rowsmith {
namespace {

std::string Decimal(int32_t value) {
  return std::to_string(value);
}

std::string SerialText(const ItemDef& item) {
  char text[48];
  std::snprintf(text, sizeof text, "(%d,%d,%d)", item.nDataLen, item.nInitValue, item.nIncrement);
  return text;
}

}  // namespace

ItemAddResult AddItemFromEditor(ItemTable& table, const ItemEditorInput& input) {
  ItemAddResult result;
  result.itemNo = ParseInt32(input.itemNoText);
  if (result.itemNo <= 0) {
    result.refusal = ui_text::kItemNoBelowOne;
    return result;
  }
  if (table.FindByItemNo(result.itemNo) >= 0) {
    result.refusal = ui_text::kItemNoInUse;
    return result;
  }
  if (table.Count() >= ItemTable::kCapacity) {
    result.refusal = ui_text::kItemTableFull;
    return result;
  }

  ItemDef item;
  item.nItemNo = result.itemNo;
  item.nTypeNo = input.typeCode;
  item.szTypeName = std::string(StoredTypeName(input.typeCode));
  if (input.typeCode == DT_SERIAL || input.typeCode == DT_SERIAL_FIXED) {
    item.nDataLen = ParseInt32(input.dataLenText);
    item.nInitValue = ParseInt32(input.initValueText);
    item.nIncrement = ParseInt32(input.incrementText);
    item.szText = SerialText(item);
  } else if (input.typeCode == DT_STRING) {
    item.szText = input.stringText;
  }
  result.added = table.Add(item);
  return result;
}

std::array<std::string, 7> ItemRowTexts(const ItemDef& item) {
  return {Decimal(item.nItemNo),  Decimal(item.nTypeNo),    item.szTypeName,         item.szText,
          Decimal(item.nDataLen), Decimal(item.nInitValue), Decimal(item.nIncrement)};
}

int32_t ItemNumberListLength(int64_t itemCount) {
  return static_cast<int32_t>(std::clamp<int64_t>(itemCount, 0, kItemNumberListMax));
}

}  // namespace rowsmith
