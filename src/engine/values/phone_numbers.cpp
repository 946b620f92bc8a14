// 電話番号（固定） and 携帯電話番号: numbers of Japan's numbering plan. A
// landline is uniform over the numbers of the landline blocks of the address
// group's prefecture (every completion of a block is a fixed line of that
// prefecture for libphonenumber) whose exchange begins with 2 to 9, as the
// plan has it (dialled without the area code, 0 would start a trunk call and
// 1 a service number); hyphens after the area code and the exchange. A mobile
// number is 070, 080 or 090 and eight digits, the first of them 1 to 9.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/values/families.h"
#include "engine/values/group_draws.h"
#include "engine/values/number_text.h"
#include "model/param_values.h"
#include "tables/landline_blocks.h"
#include "tables/prefectures.h"

namespace rowsmith {
namespace {

constexpr size_t kDigits = 10;  // of a landline number, with its leading 0

// 0312345678 as 03-1234-5678: the area code, the exchange and four digits.
// `digits` can be read 8 bytes past each part, and `at` has room for 8 bytes
// past the end: parts are copied as words of one size.
char* WithHyphens(const char* digits, size_t areaCodeLength, size_t exchangeLength, bool hyphens,
                  char* at) {
  std::memcpy(at, digits, 8);
  at += areaCodeLength;
  *at = '-';
  at += hyphens ? 1 : 0;
  std::memcpy(at, digits + areaCodeLength, 8);
  at += exchangeLength;
  *at = '-';
  at += hyphens ? 1 : 0;
  std::memcpy(at, digits + areaCodeLength + exchangeLength, 4);
  return at + 4;
}

// The numbers of a prefecture's blocks, counted one after the other. A guide
// of at most 256 entries, one for each equal stretch of the count, names the
// block where each stretch starts, so that finding a number's block takes a
// look or two instead of a search.
class PrefectureNumbers {
 public:
  explicit PrefectureNumbers(int prefecture) {
    for (const tables::LandlineBlock& block : tables::LandlineBlocks(prefecture)) {
      const size_t fixed = block.leadingDigits.size();
      const size_t areaCode = block.areaCodeLength;
      if (fixed > areaCode && block.leadingDigits[areaCode] < '2') continue;
      uint64_t free = 1;
      for (size_t d = fixed; d < kDigits; ++d) free *= 10;
      uint64_t first = std::stoull(std::string(block.leadingDigits)) * free;
      uint64_t count = free;
      if (fixed == areaCode) {  // the exchange's first digit is free: 2 to 9
        first += free / 10 * 2;
        count = free / 10 * 8;
      }
      blocks_.push_back({total_, first, block.areaCodeLength});
      total_ += count;
    }
    if (total_ == 0) std::abort();  // the tables give every prefecture such blocks
    while ((total_ - 1) >> shift_ >= kGuideSize) ++shift_;
    for (uint64_t stretch = 0; stretch <= (total_ - 1) >> shift_; ++stretch) {
      guide_.push_back(static_cast<uint16_t>(BlockOf(stretch << shift_, 0)));
    }
  }

  uint64_t Count() const { return total_; }

  // Number `index` (below Count()) as its ten digits; returns its area code's length.
  size_t Digits(uint64_t index, char* digits) const {
    const Block& block = blocks_[BlockOf(index, guide_[index >> shift_])];
    WriteDecimalDigits(digits, block.first + (index - block.start), static_cast<int>(kDigits));
    return block.areaCodeLength;
  }

 private:
  static constexpr uint64_t kGuideSize = 256;

  struct Block {
    uint64_t start;  // the count of numbers before this block's first
    uint64_t first;  // the block's first number
    size_t areaCodeLength;
  };

  // The block of number `index`, looked for from block `from` on.
  size_t BlockOf(uint64_t index, size_t from) const {
    while (from + 1 < blocks_.size() && blocks_[from + 1].start <= index) ++from;
    return from;
  }

  std::vector<Block> blocks_;
  std::vector<uint16_t> guide_;  // by index >> shift_
  uint64_t total_ = 0;
  int shift_ = 0;
};

class LandlineWriter final : public ValueWriter {
 public:
  LandlineWriter(const ItemDef& item, const ValueContext& context)
      : address_(context.groups->AddressOf(item)),
        key_(FacetKey(item, context, AddressFacet::Landline)),
        hyphens_(ParamValues(item.nTypeNo, item.params).Flag("hyphen")) {
    for (int prefecture = 1; prefecture <= tables::kPrefectureCount; ++prefecture) {
      prefectures_.emplace_back(prefecture);
    }
  }

  size_t Longest() const override { return kDigits + 2; }

  char* Write(uint64_t record, char* at) override {
    const PrefectureNumbers& numbers = prefectures_[address_.At(record).prefecture - 1u];
    char digits[kDigits + 8] = {};
    const size_t areaCode = numbers.Digits(Draws(key_, record).Below(numbers.Count()), digits);
    return WithHyphens(digits, areaCode, kDigits - 4 - areaCode, hyphens_, at);
  }

 private:
  AddressDraw& address_;
  uint64_t key_;
  bool hyphens_;
  std::vector<PrefectureNumbers> prefectures_;  // JIS code 1 first
};

class MobileWriter final : public ValueWriter {
 public:
  MobileWriter(const ItemDef& item, const ValueContext& context)
      : key_(FacetKey(item, context, PersonFacet::Mobile)),
        hyphens_(ParamValues(item.nTypeNo, item.params).Flag("hyphen")) {}

  size_t Longest() const override { return 13; }

  char* Write(uint64_t record, char* at) override {
    Draws draws(key_, record);
    char digits[11 + 8] = {'0', static_cast<char>('7' + draws.Below32(3)), '0'};  // 070 080 090
    WriteDecimalDigits(digits + 3, kFirstSubscriber + draws.Below32(kSubscribers), 8);
    return WithHyphens(digits, 3, 4, hyphens_, at);
  }

 private:
  static constexpr uint32_t kFirstSubscriber = 10000000;  // the first digit is 1 to 9
  static constexpr uint32_t kSubscribers = 90000000;

  uint64_t key_;
  bool hyphens_;
};

}  // namespace

std::unique_ptr<ValueWriter> MakeLandlineWriter(const ItemDef& item, const ValueContext& context) {
  return std::make_unique<LandlineWriter>(item, context);
}

std::unique_ptr<ValueWriter> MakeMobileWriter(const ItemDef& item, const ValueContext& context) {
  return std::make_unique<MobileWriter>(item, context);
}

}  // namespace rowsmith
