#pragma once
#include <cstdint>
#include <vector>

#include "model/item_def.h"

namespace rowsmith {

// The item definitions, in the order they were added (never sorted).
class ItemTable {
 public:
  static constexpr int32_t kCapacity = 1000;

  int32_t Count() const { return static_cast<int32_t>(items_.size()); }
  const ItemDef& At(int32_t index) const { return items_.at(static_cast<size_t>(index)); }
  // False, with the table unchanged, when it already holds kCapacity items.
  bool Add(const ItemDef& item);
  void RemoveAt(int32_t index);
  // Puts `item` in the place of the one at `index`; nothing for an index out of range.
  void ReplaceAt(int32_t index, const ItemDef& item);
  void Clear() { items_.clear(); }
  // Index of the first item, in table order, with this item number; -1 if none.
  int32_t FindByItemNo(int64_t itemNo) const;

  bool operator==(const ItemTable&) const = default;

 private:
  std::vector<ItemDef> items_;
};

}  // namespace rowsmith
