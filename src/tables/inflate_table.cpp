// Build tool: inflates a committed table file (data/*.tsv.gz) for embedding, so that the
// programs carry the table ready to read and load it without inflating.
// Usage: rowsmith-inflate-table GZIP_FILE OUTPUT_FILE
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tables/gunzip.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: rowsmith-inflate-table GZIP_FILE OUTPUT_FILE\n");
    return 2;
  }
  try {
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream gzip;
    if (!(gzip << in.rdbuf())) throw std::runtime_error("cannot read the file");
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << rowsmith::tables::Gunzip(gzip.str());
    if (!out.flush()) throw std::runtime_error("cannot write the output");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "rowsmith-inflate-table: %s: %s\n", argv[1], error.what());
    return 1;
  }
  return 0;
}
