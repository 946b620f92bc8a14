#include "tables/embedded_data.h"

#include "tables/table_image.h"

// Each image goes into read-only data between two symbols, aligned as ImageReader needs. The
// hash of the committed files and of what shapes the images is part of this source's text, so
// a compiler cache cannot hand back an object with older images.
// clang-format off
#define ROWSMITH_EMBED(symbol, file)                   \
  asm(".section .rodata\n"                             \
      "# data " ROWSMITH_TABLES_DATA_HASH "\n"         \
      ".global " #symbol "_begin\n"                    \
      ".global " #symbol "_end\n"                      \
      ".balign 16\n"                                   \
      #symbol "_begin:\n"                              \
      ".incbin \"" file "\"\n"                         \
      #symbol "_end:\n"                                \
      ".previous\n");                                  \
  extern "C" const char symbol##_begin[];              \
  extern "C" const char symbol##_end[];
// clang-format on
static_assert(rowsmith::tables::kImageAlignment <= 16, "the alignment of each image");

ROWSMITH_EMBED(rowsmith_tables_names, ROWSMITH_TABLES_NAMES)
ROWSMITH_EMBED(rowsmith_tables_postal, ROWSMITH_TABLES_POSTAL)
ROWSMITH_EMBED(rowsmith_tables_landline, ROWSMITH_TABLES_LANDLINE)

namespace rowsmith::tables {

std::string_view EmbeddedNames() {
  return std::string_view(rowsmith_tables_names_begin,
                          rowsmith_tables_names_end - rowsmith_tables_names_begin);
}

std::string_view EmbeddedPostal() {
  return std::string_view(rowsmith_tables_postal_begin,
                          rowsmith_tables_postal_end - rowsmith_tables_postal_begin);
}

std::string_view EmbeddedLandline() {
  return std::string_view(rowsmith_tables_landline_begin,
                          rowsmith_tables_landline_end - rowsmith_tables_landline_begin);
}

}  // namespace rowsmith::tables
