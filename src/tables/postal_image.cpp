#include <array>
#include <stdexcept>
#include <vector>

#include "tables/pool_maker.h"
#include "tables/postal_table.h"
#include "tables/table_makers.h"
#include "tables/tsv_lines.h"

namespace rowsmith::tables {

// P lines (the prefectures in JIS order), then C lines (a city, before the first row that
// names it by its number among the C lines) and R lines (the rows). Every place has three
// texts: its name, its half-width reading and its full-width reading. The image's pool holds
// the prefectures' texts, then every city's, then the towns' in the order of the rows: the
// few places that many rows share lie together, where a run finds them in its caches.
std::string PostalImage(std::string_view tsv) {
  PoolMaker texts;
  std::vector<PostalTable::RowTexts> rows;
  std::vector<uint32_t> cities;
  std::vector<std::array<std::string_view, PostalTable::kTextsPerPlace>> towns;  // by row
  int prefectures = 0;
  TsvLines lines(tsv);
  std::array<std::string_view, 7> fields;
  while (size_t count = lines.Next(fields)) {
    if (count != (fields[0] == "P" ? 5 : fields[0] == "C" ? 4 : 7)) {
      throw std::runtime_error("postal table: line of other fields");
    }
    if (fields[0] == "P") {
      if (ParseUnsigned(fields[1]) != texts.Size() / PostalTable::kTextsPerPlace + 1 ||
          !cities.empty()) {
        throw std::runtime_error("postal table: prefectures out of order");
      }
      for (size_t i = 2; i < 5; ++i) texts.Add(fields[i]);
      ++prefectures;
    } else if (fields[0] == "C") {
      cities.push_back(texts.Add(fields[1]));
      texts.Add(fields[2]);
      texts.Add(fields[3]);
    } else if (fields[0] == "R") {
      unsigned city = ParseUnsigned(fields[3]);
      unsigned prefecture = ParseUnsigned(fields[2]);
      if (city >= cities.size() || prefecture < 1 || prefecture > kPrefectureCount) {
        throw std::runtime_error("postal table: row without its city or prefecture");
      }
      // Value-initialized, so that the padding of the image's rows is zeros.
      PostalTable::RowTexts& row = rows.emplace_back();
      row.code = ParseUnsigned(fields[1]);
      row.city = cities[city];
      towns.push_back({fields[4], fields[5], fields[6]});
      row.prefecture = static_cast<uint8_t>(prefecture);
    } else {
      throw std::runtime_error("postal table: unknown line");
    }
  }
  if (prefectures != kPrefectureCount) {
    throw std::runtime_error("postal table: prefectures missing");
  }
  for (size_t row = 0; row < rows.size(); ++row) {
    rows[row].town = texts.Add(towns[row][0]);
    texts.Add(towns[row][1]);
    texts.Add(towns[row][2]);
  }
  ImageWriter image;
  image.Array<PostalTable::RowTexts>(rows);
  image.Array<PostalTable::PlaceLengths>(PostalTable::LongestOf(rows, texts.Pool()));
  texts.WriteTo(image);
  return image.Image();
}

}  // namespace rowsmith::tables
