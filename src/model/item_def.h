#pragma once
#include <cstdint>
#include <string>

#include "model/item_params.h"

namespace rowsmith {

// Longest text an item field holds, in code page 932 bytes.
inline constexpr size_t kItemTextMax = 127;

// One item definition: which kind of value fills one column or position.
struct ItemDef {
  int32_t nItemNo = 0;
  int32_t nTypeNo = 0;
  std::string szTypeName;  // code page 932, at most kItemTextMax bytes
  std::string szText;      // code page 932, at most kItemTextMax bytes
  int32_t nDataLen = 0;
  int32_t nInitValue = 0;
  int32_t nIncrement = 0;
  // Parameters of the types after the seventeen, and those every type takes
  // (blank, name), normalized: catalogue order, defaults left out.
  ParamList params;
  // Read from a file of the older formats, where a code outside 1..17 names
  // no type: such an item writes nothing, and its code is kept as read.
  bool inertType = false;

  bool operator==(const ItemDef&) const = default;
};

}  // namespace rowsmith
