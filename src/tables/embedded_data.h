#pragma once
// The table files of data/, built into the library (inflated at build time), so that an
// installed program needs no file beside it and a first use has nothing to inflate.
#include <string_view>

namespace rowsmith::tables {

std::string_view EmbeddedNames();     // names.tsv
std::string_view EmbeddedPostal();    // postal.tsv
std::string_view EmbeddedLandline();  // landline.tsv

}  // namespace rowsmith::tables
