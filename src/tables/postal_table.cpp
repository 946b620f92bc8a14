#include "tables/postal_table.h"

#include <stdexcept>

#include "tables/embedded_data.h"
#include "tables/per_encoding.h"
#include "tables/tsv_lines.h"

namespace rowsmith::tables {
namespace {

constexpr size_t kTextsPerPlace = 3;  // name, half-width reading, full-width reading

// P lines (the prefectures in JIS order), then C lines (a city, before the first row that
// names it by its number among the C lines) and R lines (the rows).
PostalTable LoadPostal() {
  std::string_view text = EmbeddedPostal();
  TextPool texts(text);
  texts.Reserve(text.size() / 10);
  std::vector<PostalTable::RowTexts> rows;
  rows.reserve(text.size() / 40);
  std::vector<uint32_t> cities;
  int prefectures = 0;
  TsvLines lines(text);
  std::array<std::string_view, 7> fields;
  while (size_t count = lines.Next(fields)) {
    if (count != (fields[0] == "P" ? 5 : fields[0] == "C" ? 4 : 7)) {
      throw std::runtime_error("postal table: line of other fields");
    }
    if (fields[0] == "P") {
      if (ParseUnsigned(fields[1]) != texts.Size() / kTextsPerPlace + 1 || !cities.empty()) {
        throw std::runtime_error("postal table: prefectures out of order");
      }
      for (size_t i = 2; i < 5; ++i) texts.AddInPlace(fields[i]);
      ++prefectures;
    } else if (fields[0] == "C") {
      cities.push_back(texts.AddInPlace(fields[1]));
      texts.AddInPlace(fields[2]);
      texts.AddInPlace(fields[3]);
    } else if (fields[0] == "R") {
      unsigned city = ParseUnsigned(fields[3]);
      unsigned prefecture = ParseUnsigned(fields[2]);
      if (city >= cities.size() || prefecture < 1 || prefecture > kPrefectureCount) {
        throw std::runtime_error("postal table: row without its city or prefecture");
      }
      uint32_t town = texts.AddInPlace(fields[4]);
      texts.AddInPlace(fields[5]);
      texts.AddInPlace(fields[6]);
      rows.push_back(
          {ParseUnsigned(fields[1]), cities[city], town, static_cast<uint8_t>(prefecture)});
    } else {
      throw std::runtime_error("postal table: unknown line");
    }
  }
  if (prefectures != kPrefectureCount)
    throw std::runtime_error("postal table: prefectures missing");
  return PostalTable(std::move(texts), std::move(rows));
}

}  // namespace

PostalTable::PostalTable(TextPool texts, std::vector<RowTexts> rows)
    : texts_(std::move(texts)), rows_(std::move(rows)) {}

std::string_view PostalTable::PrefectureText(int code, int which) const {
  if (code < 1 || code > kPrefectureCount) return {};
  return texts_.Text(static_cast<uint32_t>((code - 1) * kTextsPerPlace + which));
}

PostalTable PostalTable::Converted(Encoding encoding) const {
  return PostalTable(texts_.Converted(encoding), rows_);
}

const PostalTable& PostalRows(Encoding encoding) {
  return TableIn(encoding, &LoadPostal);
}

}  // namespace rowsmith::tables
