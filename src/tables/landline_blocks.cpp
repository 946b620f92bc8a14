#include "tables/landline_blocks.h"

#include <array>
#include <stdexcept>
#include <vector>

#include "tables/embedded_data.h"
#include "tables/prefectures.h"
#include "tables/tsv_lines.h"

namespace rowsmith::tables {
namespace {

// The file lists the blocks sorted by prefecture; the digits stay in the embedded file.
class LandlineTable {
 public:
  LandlineTable() {
    TsvLines lines(EmbeddedLandline());
    std::array<std::string_view, 3> fields;
    while (size_t count = lines.Next(fields)) {
      if (count != fields.size()) throw std::runtime_error("landline table: line of other fields");
      unsigned prefecture = ParseUnsigned(fields[0]);
      unsigned areaCodeLength = ParseUnsigned(fields[2]);
      // Japanese area codes have 2 to 5 digits with their 0.
      if (prefecture < 1 || prefecture > kPrefectureCount || prefecture < lastPrefecture_ ||
          areaCodeLength < 2 || areaCodeLength > 5) {
        throw std::runtime_error("landline table: bad line for prefecture " +
                                 std::string(fields[0]));
      }
      while (lastPrefecture_ < prefecture) firstBlock_[++lastPrefecture_] = blocks_.size();
      blocks_.push_back({fields[1], static_cast<uint8_t>(areaCodeLength)});
    }
    while (lastPrefecture_ <= kPrefectureCount) firstBlock_[++lastPrefecture_] = blocks_.size();
  }

  std::span<const LandlineBlock> Of(int prefecture) const {
    if (prefecture < 1 || prefecture > kPrefectureCount) return {};
    std::span<const LandlineBlock> all(blocks_);
    size_t first = firstBlock_[prefecture];
    return all.subspan(first, firstBlock_[prefecture + 1] - first);
  }

 private:
  std::vector<LandlineBlock> blocks_;
  // firstBlock_[p] is the index of prefecture p's first block; one past 47 ends the last.
  std::array<size_t, kPrefectureCount + 2> firstBlock_{};
  unsigned lastPrefecture_ = 0;
};

}  // namespace

std::span<const LandlineBlock> LandlineBlocks(int prefecture) {
  static const LandlineTable table;
  return table.Of(prefecture);
}

}  // namespace rowsmith::tables
