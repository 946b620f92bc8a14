#pragma once
// The text of the item list's 文字列 column. Code page 932.
#include <string>

#include "model/item_def.h"

namespace rowsmith {

// The seventeen types and an inert item show their string as stored; a type
// after them shows its parameters in short: a range as "1～100000", a list as
// "A|B|C", any other value given as "key=value", separated by blanks. The
// keys every type takes (blank, name) are left out.
std::string StringColumnText(const ItemDef& item);

}  // namespace rowsmith
