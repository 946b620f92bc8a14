#include "tables/embedded_data.h"

#include "tables/text_pool.h"

// Each file goes into read-only data between two symbols, followed by the padding that lets
// a text be read TextPool::kReadableAfter bytes past its end. The hash of the committed files
// is part of this source's text, so a compiler cache cannot hand back an object with older data.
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
      ".zero 32\n"                                     \
      ".previous\n");                                  \
  extern "C" const char symbol##_begin[];              \
  extern "C" const char symbol##_end[];
// clang-format on
static_assert(rowsmith::tables::TextPool::kReadableAfter == 32, "the padding after each file");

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
