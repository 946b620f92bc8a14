#include "tables/name_table.h"

#include <stdexcept>

#include "tables/embedded_data.h"
#include "tables/per_encoding.h"
#include "tables/tsv_lines.h"

namespace rowsmith::tables {
namespace {

constexpr size_t kTextsPerName = 5;

NameTable LoadNames() {
  std::string_view text = EmbeddedNames();
  TextPool texts(text);
  texts.Reserve(text.size() / 8);
  // The file lists family, male and female names in that order; counts[kind] per kind.
  constexpr std::string_view kKinds[] = {"family", "male", "female"};
  size_t counts[3] = {};
  size_t kind = 0;
  TsvLines lines(text);
  std::array<std::string_view, 1 + kTextsPerName> fields;
  while (size_t count = lines.Next(fields)) {
    if (count != fields.size()) throw std::runtime_error("names table: line of other fields");
    while (kind < 3 && fields[0] != kKinds[kind]) ++kind;
    if (kind == 3) throw std::runtime_error("names table out of order");
    ++counts[kind];
    for (size_t i = 1; i <= kTextsPerName; ++i) texts.AddInPlace(fields[i]);
  }
  return NameTable(std::move(texts), counts[0], counts[1]);
}

}  // namespace

NameTable::NameTable(TextPool texts, size_t familyCount, size_t maleCount)
    : texts_(std::move(texts)) {
  entries_.reserve(texts_.Size() / kTextsPerName);
  for (uint32_t first = 0; first + kTextsPerName <= texts_.Size(); first += kTextsPerName) {
    entries_.push_back(NameEntry{texts_.Text(first), texts_.Text(first + 1), texts_.Text(first + 2),
                                 texts_.Text(first + 3), texts_.Text(first + 4)});
  }
  std::span<const NameEntry> all(entries_);
  family_ = all.first(familyCount);
  male_ = all.subspan(familyCount, maleCount);
  female_ = all.subspan(familyCount + maleCount);
}

NameTable NameTable::Converted(Encoding encoding) const {
  return NameTable(texts_.Converted(encoding), family_.size(), male_.size());
}

const NameTable& Names(Encoding encoding) {
  return TableIn(encoding, &LoadNames);
}

}  // namespace rowsmith::tables
