#pragma once
// The item editor's logic, without widgets: building an item from the editor's
// boxes, the order of the refusals, the texts of a list row and the length of
// the item-number list. Texts are code page 932 bytes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/item_table.h"
#include "ui/common/item_boxes.h"

namespace rowsmith {

// The texts of the editor's boxes when "設定" is pressed.
struct ItemEditorInput {
  std::string itemNoText;     // 1008; only its sign and digits count, alike in UTF-8
  int32_t typeCode = 0;       // the code of the type box's selection, 1..17
  std::string dataLenText;    // 1021
  std::string initValueText;  // 1022
  std::string incrementText;  // 1023
  std::string stringText;     // 1013, at most 100 bytes as the box admits
};

struct ItemAddResult {
  bool added = false;
  std::string_view refusal;  // the warning to show when not added (UTF-8)
  int32_t itemNo = 0;        // the number read from 1008
};

// Reads the number of 1008 and checks it for a new item: at least 1, not in
// use, room in the table, in that order. `added` stays false; `refusal` is
// empty when an item of that number can be added.
ItemAddResult CheckNewItemNumber(const ItemTable& table, std::string_view itemNoText);

// Checks the number, builds the item with only the fields its type uses, and adds it.
ItemAddResult AddItemFromEditor(ItemTable& table, const ItemEditorInput& input);

// Adds an item the item dialog made, after the same checks of its number: the
// table may have changed while the dialog was open.
ItemAddResult AddItemFromDialog(ItemTable& table, const ItemDef& item);

// The seven column texts of the item list's row for `item`.
std::array<std::string, 7> ItemRowTexts(const ItemDef& item);

// The item-number list offers 1..N. Typed counts have at most four digits; a
// larger count can only come from a settings file and is bounded here so that
// the list stays usable.
inline constexpr int64_t kItemNumberListMax = 9999;
int32_t ItemNumberListLength(int64_t itemCount);

}  // namespace rowsmith
