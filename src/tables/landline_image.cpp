/*
 * LandlineImage reads three-field lines, checks each, and builds three sections: each prefecture's
 * first block index, each block's area code length, and a pool of the blocks' leading digits.
 */
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "tables/landline_blocks.h"
#include "tables/pool_maker.h"
#include "tables/prefectures.h"
#include "tables/table_makers.h"
#include "tables/tsv_lines.h"

namespace rowsmith::tables {

// Lines of a prefecture's JIS code, a block's leading digits and the digits of its area code,
// sorted by prefecture.
std::string LandlineImage(std::string_view tsv) {
  std::array<uint32_t, kLandlineFirstBlocks> firstBlock{};
  std::vector<uint8_t> areaCodeLengths;
  PoolMaker digits;
  unsigned lastPrefecture = 0;
  TsvLines lines(tsv);
  std::array<std::string_view, 3> fields;
  while (size_t count = lines.Next(fields)) {
    if (count != fields.size()) throw std::runtime_error("landline table: line of other fields");
    unsigned prefecture = ParseUnsigned(fields[0]);
    unsigned areaCodeLength = ParseUnsigned(fields[2]);
    // Japanese area codes have 2 to 5 digits with their 0.
    if (prefecture < 1 || prefecture > kPrefectureCount || prefecture < lastPrefecture ||
        areaCodeLength < 2 || areaCodeLength > 5) {
      throw std::runtime_error("landline table: bad line for prefecture " + std::string(fields[0]));
    }
    // Every prefecture from the last seen up to this one starts at the current block count, so one
    // without lines gets an empty range: lines for 1 then 3 set firstBlock[2] and firstBlock[3] to
    // the count after prefecture 1.
    while (lastPrefecture < prefecture) {
      firstBlock[++lastPrefecture] = static_cast<uint32_t>(digits.Size());
    }
    digits.Add(fields[1]);
    areaCodeLengths.push_back(static_cast<uint8_t>(areaCodeLength));
  }
  // Fills the rest up to index 48 with the total, so that prefecture 47 ends at the last block and
  // the reader's last-entry check matches.
  while (lastPrefecture <= kPrefectureCount) {
    firstBlock[++lastPrefecture] = static_cast<uint32_t>(digits.Size());
  }
  ImageWriter image;
  image.Array<uint32_t>(firstBlock);
  image.Array<uint8_t>(areaCodeLengths);
  digits.WriteTo(image);
  return image.Image();
}

}  // namespace rowsmith::tables
