/*
 * Keeps up to kCapacity item definitions in insertion order; RemoveAt and ReplaceAt ignore an
 * index out of range.
 */
#include "model/item_table.h"

namespace rowsmith {

bool ItemTable::Add(const ItemDef& item) {
  if (Count() >= kCapacity) return false;
  items_.push_back(item);
  return true;
}

void ItemTable::RemoveAt(int32_t index) {
  if (index < 0 || index >= Count()) return;
  items_.erase(items_.begin() + index);
}

void ItemTable::ReplaceAt(int32_t index, const ItemDef& item) {
  if (index < 0 || index >= Count()) return;
  items_[static_cast<size_t>(index)] = item;
}

int32_t ItemTable::FindByItemNo(int64_t itemNo) const {
  for (int32_t i = 0; i < Count(); ++i) {
    // This is a linear scan, so among repeated item numbers the earliest in the table is found.
    if (items_[static_cast<size_t>(i)].nItemNo == itemNo) return i;
  }
  return -1;
}

}  // namespace rowsmith
