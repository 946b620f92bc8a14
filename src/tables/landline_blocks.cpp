#include "tables/landline_blocks.h"

#include <stdexcept>
#include <vector>

#include "tables/embedded_data.h"
#include "tables/prefectures.h"
#include "tables/table_image.h"
#include "tables/text_pool.h"

namespace rowsmith::tables {
namespace {

// The image's sections: the index of each prefecture's first block (kLandlineFirstBlocks
// uint32_t, by JIS code; one past 47 ends the last), each block's area code length (uint8_t),
// then a TextPool of the blocks' digits.
class LandlineTable {
 public:
  explicit LandlineTable(std::string_view image) : LandlineTable(ImageReader(image)) {}

  std::span<const LandlineBlock> Of(int prefecture) const {
    if (prefecture < 1 || prefecture > kPrefectureCount) return {};
    std::span<const LandlineBlock> all(blocks_);
    const size_t first = firstBlock_[static_cast<size_t>(prefecture)];
    return all.subspan(first, firstBlock_[static_cast<size_t>(prefecture) + 1] - first);
  }

 private:
  explicit LandlineTable(ImageReader&& reader)
      : firstBlock_(reader.Array<uint32_t>()),
        areaCodeLengths_(reader.Array<uint8_t>()),
        digits_(TextPool::Read(reader)) {
    if (firstBlock_.size() != kLandlineFirstBlocks || areaCodeLengths_.size() != digits_.Size() ||
        firstBlock_.back() != digits_.Size()) {
      throw std::runtime_error("landline table: image of other counts");
    }
    blocks_.reserve(digits_.Size());
    for (uint32_t block = 0; block < digits_.Size(); ++block) {
      blocks_.push_back({digits_.Text(block), areaCodeLengths_[block]});
    }
  }

  std::span<const uint32_t> firstBlock_;
  std::span<const uint8_t> areaCodeLengths_;
  TextPool digits_;
  std::vector<LandlineBlock> blocks_;
};

}  // namespace

std::span<const LandlineBlock> LandlineBlocks(int prefecture) {
  static const LandlineTable table(EmbeddedLandline());
  return table.Of(prefecture);
}

}  // namespace rowsmith::tables
