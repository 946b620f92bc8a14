// 電話番号（固定） and 携帯電話番号: numbers of Japan's numbering plan. A
// landline is uniform over the numbers of the landline blocks of the address
// group's prefecture (every completion of a block is a fixed line of that
// prefecture for libphonenumber) whose exchange begins with 2 to 9, as the
// plan has it (dialled without the area code, 0 would start a trunk call and
// 1 a service number); hyphens after the area code and the exchange. A mobile
// number is 070, 080 or 090 and eight digits, the first of them 1 to 9.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/values/families.h"
#include "engine/values/group_draws.h"
#include "engine/values/number_text.h"
#include "model/param_values.h"
#include "tables/landline_blocks.h"
#include "tables/prefectures.h"

namespace rowsmith {
namespace {

constexpr size_t kDigits = 10;      // of a landline number, with its leading 0
constexpr size_t kExchangeEnd = 6;  // the area code and the exchange have six digits

// The numbers of a prefecture's blocks, counted one after the other. A guide
// of at most 256 entries, one for each equal stretch of the count, names the
// block where each stretch starts, so that finding a number's block takes a
// look or two instead of a search. A block's fixed digits are made into text
// once, with the hyphens among and right after them; a number adds its free
// digits.
class PrefectureNumbers {
 public:
  PrefectureNumbers(int prefecture, bool hyphens) {
    for (const tables::LandlineBlock& block : tables::LandlineBlocks(prefecture)) {
      const size_t fixed = block.leadingDigits.size();
      const size_t areaCode = block.areaCodeLength;
      if (fixed > areaCode && block.leadingDigits[areaCode] < '2') continue;
      uint64_t count = 1;
      for (size_t d = fixed; d < kDigits; ++d) count *= 10;
      Block made{total_, 0, {}, 0, 0, 0, 0, 0, 0};
      if (fixed == areaCode) {  // the exchange's first digit is free: 2 to 9
        made.base = count / 10 * 2;
        count = count / 10 * 8;
      }
      for (size_t d = 0; d < fixed; ++d) {
        made.text[made.textSize++] = block.leadingDigits[d];
        if (hyphens && (d + 1 == areaCode || d + 1 == kExchangeEnd)) {
          made.text[made.textSize++] = '-';
        }
      }
      made.exchangeDigits = static_cast<uint8_t>(fixed < kExchangeEnd ? kExchangeEnd - fixed : 0);
      made.hyphen = hyphens && made.exchangeDigits > 0 ? 1 : 0;
      made.lastDigits = static_cast<uint8_t>(std::min<size_t>(4, kDigits - fixed));
      made.exchangeShift = static_cast<uint8_t>(8 * (4 - made.exchangeDigits));
      made.lastShift = static_cast<uint8_t>(8 * (8 - made.lastDigits));
      blocks_.push_back(made);
      total_ += count;
    }
    if (total_ == 0) std::abort();  // the tables give every prefecture such blocks
    while ((total_ - 1) >> shift_ >= kGuideSize) ++shift_;
    size_t block = 0;
    for (uint64_t stretch = 0; stretch <= (total_ - 1) >> shift_; ++stretch) {
      block = BlockOf(stretch << shift_, block);
      guide_.push_back(static_cast<uint16_t>(block));
    }
  }

  uint64_t Count() const { return total_; }

  // Writes number `index` (below Count()) and returns its end; `at` has room
  // for 32 bytes. The free digits (at most seven) are the last of an eight-digit word:
  // those of the exchange and the last four are each written in one store, the
  // exchange's then stepped over or not, which is cheaper than asking.
  char* Write(uint64_t index, char* at) const {
    const Block& block = blocks_[BlockOf(index, guide_[index >> shift_])];
    std::memcpy(at, block.text.data(), block.text.size());
    at += block.textSize;
    const uint64_t free = EightDigitWord(block.base + (index - block.start));
    const uint64_t exchange = free >> block.exchangeShift;
    std::memcpy(at, &exchange, 8);
    at += block.exchangeDigits;
    *at = '-';
    at += block.hyphen;
    const uint64_t last = free >> block.lastShift;
    std::memcpy(at, &last, 8);
    return at + block.lastDigits;
  }

 private:
  static constexpr uint64_t kGuideSize = 256;

  struct Block {
    uint64_t start;             // the count of numbers before this block's first
    uint64_t base;              // the free digits of the block's first number
    std::array<char, 16> text;  // the fixed digits and their hyphens
    uint8_t textSize;
    uint8_t exchangeDigits;  // free digits of the exchange
    uint8_t hyphen;          // 1 when a hyphen follows them
    uint8_t lastDigits;      // free digits of the last four
    // What moves each of them to the start of the free digits' word.
    uint8_t exchangeShift;
    uint8_t lastShift;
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
      prefectures_.emplace_back(prefecture, hyphens_);
    }
  }

  size_t Longest() const override { return kDigits + 2; }

  char* Write(uint64_t record, char* at) override {
    const PrefectureNumbers& numbers = prefectures_[address_.At(record).prefecture - 1u];
    return numbers.Write(Draws(key_, record).Below(numbers.Count()), at);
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
    std::memcpy(at, kPrefixes[draws.Below32(3)], 4);  // 070- 080- 090-
    at += hyphens_ ? 4 : 3;
    const uint64_t subscriber = EightDigitWord(kFirstSubscriber + draws.Below32(kSubscribers));
    const auto last = static_cast<uint32_t>(subscriber >> 32);
    std::memcpy(at, &subscriber, 4);
    at += 4;
    *at = '-';
    at += hyphens_ ? 1 : 0;
    std::memcpy(at, &last, 4);
    return at + 4;
  }

 private:
  static constexpr char kPrefixes[3][5] = {"070-", "080-", "090-"};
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
