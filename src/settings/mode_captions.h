#pragma once
// The captions the window gives the item count and the item numbers in each
// mode, for messages about a set-up that name them.
#include <string_view>

namespace rowsmith {

std::string_view ItemCountCaption(int genType);
std::string_view ItemNumberCaption(int genType);

}  // namespace rowsmith
