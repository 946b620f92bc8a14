#pragma once
// The table files of data/, built into the library as they are, so that an installed
// program needs no file beside it.
#include <string_view>

namespace rowsmith::tables {

std::string_view EmbeddedNames();     // names.tsv.gz
std::string_view EmbeddedPostal();    // postal.tsv.gz
std::string_view EmbeddedLandline();  // landline.tsv

}  // namespace rowsmith::tables
