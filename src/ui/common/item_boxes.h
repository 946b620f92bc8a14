#pragma once
// The boxes of an item's own fields, which the main window's editor and the
// item dialog both give: how many code page 932 bytes each takes, and the
// string a serial item carries.
#include <string>

#include "model/item_def.h"

namespace rowsmith {

// The number boxes take typed digits only.
inline constexpr int kDataLenMaxBytes = 1;
inline constexpr int kInitValueMaxBytes = 9;
inline constexpr int kIncrementMaxBytes = 9;
inline constexpr int kStringMaxBytes = 100;

// The string of a serial item: "(data length,initial value,increment)".
std::string SerialText(const ItemDef& item);

}  // namespace rowsmith
