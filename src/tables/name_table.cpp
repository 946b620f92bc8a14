/*
 * OfImage reads the three counts and the TextPool, checks that the pool holds kTextsPerName texts
 * per counted name, and builds the table. The constructor makes one NameEntry per five texts and
 * splits them into family, male and female spans. Names hands out one table per encoding through
 * TableIn.
 */
#include "tables/name_table.h"

#include <stdexcept>

#include "tables/embedded_data.h"
#include "tables/per_encoding.h"
#include "tables/table_image.h"

namespace rowsmith::tables {
namespace {

NameTable LoadNames() {
  return NameTable::OfImage(EmbeddedNames());
}

}  // namespace

NameTable NameTable::OfImage(std::string_view image) {
  ImageReader reader(image);
  const std::span<const uint32_t> counts = reader.Array<uint32_t>();
  TextPool texts = TextPool::Read(reader);
  // For example, counts 100, 50 and 60 need 1050 texts.
  if (counts.size() != 3 || texts.Size() != (counts[0] + counts[1] + counts[2]) * kTextsPerName) {
    throw std::runtime_error("names table: image of other counts");
  }
  return NameTable(std::move(texts), counts[0], counts[1]);
}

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
  // The female names are whatever follows the family and male names.
  female_ = all.subspan(familyCount + maleCount);
}

NameTable NameTable::Converted(Encoding encoding) const {
  return NameTable(texts_.Converted(encoding), family_.size(), male_.size());
}

const NameTable& Names(Encoding encoding) {
  return TableIn(encoding, &LoadNames);
}

}  // namespace rowsmith::tables
