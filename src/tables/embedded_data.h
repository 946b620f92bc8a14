#pragma once
// The images of the table files of data/ (table_image.h), made at build time and built into
// the library, so that an installed program needs no file beside it and a first use reads
// them in place. Each begins on a multiple of kImageAlignment.
#include <string_view>

namespace rowsmith::tables {

std::string_view EmbeddedNames();     // of names.tsv
std::string_view EmbeddedPostal();    // of postal.tsv
std::string_view EmbeddedLandline();  // of landline.tsv

}  // namespace rowsmith::tables
