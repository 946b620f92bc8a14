/*
 * Formats a serial item's three numbers: a length of 3, initial value 1 and increment 1 give
 * "(3,1,1)".
 */
#include "ui/common/item_boxes.h"

#include <cstdio>

namespace rowsmith {

std::string SerialText(const ItemDef& item) {
  char text[48];
  std::snprintf(text, sizeof text, "(%d,%d,%d)", item.nDataLen, item.nInitValue, item.nIncrement);
  return text;
}

}  // namespace rowsmith
