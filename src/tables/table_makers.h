#pragma once
// The build's part of the tables: each committed TSV file made into the image that its table
// reads in place (table_image.h). Each throws std::runtime_error saying what is wrong with
// the file, so that a damaged table stops the build instead of a run.
#include <string>
#include <string_view>

namespace rowsmith::tables {

std::string NamesImage(std::string_view tsv);     // names.tsv, for NameTable
std::string PostalImage(std::string_view tsv);    // postal.tsv, for PostalTable
std::string LandlineImage(std::string_view tsv);  // landline.tsv, for LandlineBlocks

}  // namespace rowsmith::tables
