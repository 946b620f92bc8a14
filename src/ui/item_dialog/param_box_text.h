#pragma once
// How a parameter's value reads in a box of the item dialog, and back. Texts
// are code page 932.
//
// A single value shows as the text it stands for. A list shows as written,
// "|" between its elements and "\|" or "\\" for a bar or a backslash inside
// one, so that what the box holds is what the list means; only ";" needs no
// backslash there, since a box holds one value.
#include <optional>
#include <string>
#include <string_view>

#include "types/type_catalogue.h"

namespace rowsmith {

// The box text of an escaped value.
std::string BoxTextOfValue(const ParamSpec& spec, std::string_view escaped);

// The escaped value of a box text; nullopt when the box gives no value: it is
// empty and the key has no default. A backslash that escapes nothing in a
// list stands for itself.
std::optional<std::string> ValueOfBoxText(const ParamSpec& spec, std::string_view boxText);

}  // namespace rowsmith
