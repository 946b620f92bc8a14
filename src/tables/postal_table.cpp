/*
 * Builds a PostalTable from an image and hands out shared tables. LoadPostal reads the embedded
 * image, and OfImage takes its three sections in place. Converted re-encodes the texts but keeps
 * the image's rows. PostalRows gives one table per encoding through TableIn, with LoadPostal as
 * the loader.
 */
#include "tables/postal_table.h"

#include <algorithm>
#include <stdexcept>

#include "tables/embedded_data.h"
#include "tables/per_encoding.h"
#include "tables/table_image.h"

namespace rowsmith::tables {
namespace {

PostalTable LoadPostal() {
  return PostalTable::OfImage(EmbeddedPostal());
}

}  // namespace

PostalTable PostalTable::OfImage(std::string_view image) {
  ImageReader reader(image);
  const std::span<const RowTexts> rows = reader.Array<RowTexts>();
  const std::span<const PlaceLengths> longest = reader.Array<PlaceLengths>();
  TextPool texts = TextPool::Read(reader);
  // Longest needs one PlaceLengths per PlaceText, and the pool needs three texts for each of the
  // 47 prefectures (141), because PrefectureText indexes them without checking.
  if (longest.size() != kTextsPerPlace || texts.Size() < kPrefectureCount * kTextsPerPlace) {
    throw std::runtime_error("postal table: image of other counts");
  }
  Longest lengths;
  std::copy(longest.begin(), longest.end(), lengths.begin());
  return PostalTable(std::move(texts), rows, lengths);
}

PostalTable::PostalTable(TextPool texts, std::span<const RowTexts> rows, const Longest& longest)
    : texts_(std::move(texts)), rows_(rows), longest_(longest) {}

std::string_view PostalTable::PrefectureText(int code, PlaceText text) const {
  if (code < 1 || code > kPrefectureCount) return {};
  // For code 13 and kKana the index is (13 − 1) × 3 + 1 = 37.
  return texts_.Text(static_cast<uint32_t>((code - 1) * kTextsPerPlace + text));
}

PostalTable PostalTable::Converted(Encoding encoding) const {
  TextPool converted = texts_.Converted(encoding);
  // Lengths are measured again because converting changes the byte counts of the texts. The rows'
  // indices still hold because Converted keeps the texts index for index.
  const Longest longest = LongestOf(rows_, converted);
  return PostalTable(std::move(converted), rows_, longest);
}

const PostalTable& PostalRows(Encoding encoding) {
  return TableIn(encoding, &LoadPostal);
}

}  // namespace rowsmith::tables
