#pragma once
// rowsmith-batch --list-types: every data type with its code, name and
// parameters, read from the catalogue (UTF-8). The man page is made from it.
#include <string>

namespace rowsmith {

std::string TypeListText();

}  // namespace rowsmith
