// Build tool: makes a committed table file (data/*.tsv, or *.tsv.gz inflated first) into the
// image that the programs embed and read in place (table_image.h), so that a first use
// neither inflates nor parses.
// Usage: rowsmith-make-table names|postal|landline TABLE_FILE IMAGE_FILE
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tables/gunzip.h"
#include "tables/table_makers.h"

namespace {

std::string ImageOf(std::string_view table, std::string_view tsv) {
  using namespace rowsmith::tables;
  if (table == "names") return NamesImage(tsv);
  if (table == "postal") return PostalImage(tsv);
  if (table == "landline") return LandlineImage(tsv);
  throw std::runtime_error("unknown table " + std::string(table));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr,
                 "usage: rowsmith-make-table names|postal|landline TABLE_FILE IMAGE_FILE\n");
    return 2;
  }
  try {
    std::ifstream in(argv[2], std::ios::binary);
    std::ostringstream file;
    if (!(file << in.rdbuf())) throw std::runtime_error("cannot read the file");
    const bool gzip = std::string_view(argv[2]).ends_with(".gz");
    const std::string image =
        ImageOf(argv[1], gzip ? rowsmith::tables::Gunzip(file.str()) : file.str());
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    out << image;
    if (!out.flush()) throw std::runtime_error("cannot write the image");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "rowsmith-make-table: %s: %s\n", argv[2], error.what());
    return 1;
  }
  return 0;
}
