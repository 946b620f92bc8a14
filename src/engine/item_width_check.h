#pragma once
// Whether an item's longest value fits the byte width it is given: the run
// refuses an item that does not, and the item dialog says so as it is typed.
#include <optional>

#include "model/item_def.h"
#include "types/param_check.h"

namespace rowsmith {

// NumberTooWide when the item has a `width` and a value of it can be longer
// (numbers cannot be cut; text is cut to its width); nullopt otherwise.
std::optional<ParamProblem> CheckItemWidth(const ItemDef& item);

}  // namespace rowsmith
