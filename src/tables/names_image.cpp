#include <array>
#include <stdexcept>

#include "tables/name_table.h"
#include "tables/pool_maker.h"
#include "tables/table_makers.h"
#include "tables/tsv_lines.h"

namespace rowsmith::tables {

// Lines of a kind and five texts each: kanji, hiragana, katakana, half-width kana, romaji;
// the family names first, then the male and the female given names.
std::string NamesImage(std::string_view tsv) {
  constexpr std::string_view kKinds[] = {"family", "male", "female"};
  std::array<uint32_t, 3> counts{};
  size_t kind = 0;
  PoolMaker texts;
  TsvLines lines(tsv);
  std::array<std::string_view, 1 + NameTable::kTextsPerName> fields;
  while (size_t count = lines.Next(fields)) {
    if (count != fields.size()) throw std::runtime_error("names table: line of other fields");
    while (kind < 3 && fields[0] != kKinds[kind]) ++kind;
    if (kind == 3) throw std::runtime_error("names table out of order");
    ++counts[kind];
    for (size_t i = 1; i < fields.size(); ++i) texts.Add(fields[i]);
  }
  ImageWriter image;
  image.Array<uint32_t>(counts);
  texts.WriteTo(image);
  return image.Image();
}

}  // namespace rowsmith::tables
