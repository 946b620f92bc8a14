// 電話番号（固定） and 携帯電話番号: numbers of Japan's numbering plan. A
// landline is uniform over the numbers of the landline blocks of the address
// group's prefecture (every completion of a block is a fixed line of that
// prefecture for libphonenumber) whose exchange begins with 2 to 9, as the
// plan has it (dialled without the area code, 0 would start a trunk call and
// 1 a service number); hyphens after the area code and the exchange. A mobile
// number is 070, 080 or 090 and eight digits, the first of them 1 to 9.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "model/param_values.h"
#include "tables/landline_blocks.h"
#include "tables/prefectures.h"
#include "types/common_params.h"
#include "types/families.h"
#include "types/group_draws.h"
#include "types/number_text.h"
#include "types/type_catalogue.h"

namespace rowsmith {
namespace {

constexpr size_t kDigits = 10;      // of a landline number, with its leading 0
constexpr size_t kExchangeEnd = 6;  // the area code and the exchange have six digits

// The numbers of each prefecture's blocks, counted one after the other. A guide
// of one entry for each equal stretch of a prefecture's count names the block
// where the stretch starts; the stretches are short enough that at most
// kMostSteps blocks start inside one, so that a number's block is found in that
// many steps without a branch (a loop that ran a varying number of times cost
// the processor a wrong guess in every fifth number). A block's fixed digits are
// made into text once, with the hyphens among and right after them; a number
// adds its free digits. The blocks of every prefecture lie in a few flat arrays
// whose guide and starts (13 KB) stay in a core's first cache: the prefecture
// changes at every record.
class LandlineNumbers {
 public:
  explicit LandlineNumbers(bool hyphens) {
    for (int prefecture = 1; prefecture <= tables::kPrefectureCount; ++prefecture) {
      AddPrefecture(prefecture, hyphens);
    }
  }

  // How many numbers the prefecture (JIS code) has.
  uint32_t Count(int prefecture) const { return prefectures_[prefecture - 1u].count; }

  // Writes number `index` (below Count(prefecture)) and returns its end; `at`
  // has room for 32 bytes. The free digits (at most seven) are the last of an
  // eight-digit word: those of the exchange and the last four are each written
  // in one store, the exchange's then stepped over or not, which is cheaper
  // than asking.
  char* Write(int prefecture, uint32_t index, char* at) const {
    const Prefecture& numbers = prefectures_[prefecture - 1u];
    size_t found = numbers.firstBlock + guide_[numbers.guide + (index >> numbers.shift)];
    for (size_t step = 0; step < kMostSteps; ++step) found += starts_[found + 1] <= index;
    const Block& block = blocks_[found];
    std::memcpy(at, block.text, sizeof block.text);
    at += block.textSize;
    const uint64_t free = EightDigitWord(block.base + (index - starts_[found]));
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
  static constexpr size_t kMostSteps = 4;

  struct Prefecture {
    uint32_t count;       // of numbers
    uint32_t firstBlock;  // in starts_ and blocks_
    uint32_t guide;       // where its guide begins in guide_
    int shift;            // a stretch has 2^shift numbers
  };
  struct alignas(32) Block {
    char text[16];  // the fixed digits and their hyphens
    uint32_t base;  // the free digits of the block's first number
    uint8_t textSize;
    uint8_t exchangeDigits;  // free digits of the exchange
    uint8_t hyphen;          // 1 when a hyphen follows them
    uint8_t lastDigits;      // free digits of the last four
    // What moves each of them to the start of the free digits' word.
    uint8_t exchangeShift;
    uint8_t lastShift;
  };

  void AddPrefecture(int prefecture, bool hyphens) {
    Prefecture numbers{0, static_cast<uint32_t>(starts_.size()), 0, 0};
    uint64_t count = 0;
    for (const tables::LandlineBlock& block : tables::LandlineBlocks(prefecture)) {
      const size_t fixed = block.leadingDigits.size();
      const size_t areaCode = block.areaCodeLength;
      if (fixed > areaCode && block.leadingDigits[areaCode] < '2') continue;
      uint64_t numbersInBlock = 1;
      for (size_t d = fixed; d < kDigits; ++d) numbersInBlock *= 10;
      Block made{};
      if (fixed == areaCode) {  // the exchange's first digit is free: 2 to 9
        made.base = static_cast<uint32_t>(numbersInBlock / 10 * 2);
        numbersInBlock = numbersInBlock / 10 * 8;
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
      starts_.push_back(static_cast<uint32_t>(count));
      blocks_.push_back(made);
      count += numbersInBlock;
    }
    // The tables give every prefecture such blocks, and ten digits with a leading 0
    // are fewer than 2^32 numbers.
    if (count == 0 || count > UINT32_MAX) std::abort();
    numbers.count = static_cast<uint32_t>(count);
    starts_.insert(starts_.end(), kMostSteps, UINT32_MAX);  // never stepped onto
    blocks_.resize(starts_.size());
    numbers.guide = static_cast<uint32_t>(guide_.size());
    for (numbers.shift = static_cast<int>(std::bit_width(count)); !AddGuide(numbers);
         --numbers.shift) {
    }
    prefectures_.push_back(numbers);
  }

  // The prefecture's guide for its shift; false when a stretch holds the starts of
  // more than kMostSteps blocks.
  bool AddGuide(const Prefecture& numbers) {
    guide_.resize(numbers.guide);
    const uint64_t stretch = uint64_t{1} << numbers.shift;
    size_t block = numbers.firstBlock;
    for (uint64_t first = 0; first < numbers.count; first += stretch) {
      block = BlockOf(first, block);
      const uint64_t last = std::min<uint64_t>(numbers.count, first + stretch) - 1;
      if (BlockOf(last, block) - block > kMostSteps) return false;
      if (block - numbers.firstBlock > UINT8_MAX) std::abort();  // prefectures have fewer blocks
      guide_.push_back(static_cast<uint8_t>(block - numbers.firstBlock));
    }
    return true;
  }

  // The block of number `index`, looked for from block `from` on.
  size_t BlockOf(uint64_t index, size_t from) const {
    while (starts_[from + 1] <= index) ++from;
    return from;
  }

  std::vector<Prefecture> prefectures_;  // JIS code 1 first
  // Each prefecture's blocks, then kMostSteps that start past every number.
  std::vector<uint32_t> starts_;  // the count of the prefecture's numbers before the block's
  std::vector<Block> blocks_;
  std::vector<uint8_t> guide_;  // by index >> shift, from the prefecture's first block
};

class LandlineWriter final : public ValueWriter {
 public:
  LandlineWriter(const ItemDef& item, const ValueContext& context)
      : address_(context.groups->AddressOf(item)),
        key_(FacetKey(item, context, AddressFacet::Landline)),
        numbers_(ParamValues(item.params).Flag(ParamIn(kHyphenParams, "hyphen"))) {}

  size_t Longest() const override { return kDigits + 2; }

  char* Write(uint64_t record, char* at) override {
    const int prefecture = address_.At(record).prefecture;
    const uint64_t index = Draws(key_, record).Below(numbers_.Count(prefecture));
    return numbers_.Write(prefecture, static_cast<uint32_t>(index), at);
  }

 private:
  AddressDraw& address_;
  uint64_t key_;
  LandlineNumbers numbers_;
};

class MobileWriter final : public ValueWriter {
 public:
  MobileWriter(const ItemDef& item, const ValueContext& context)
      : key_(FacetKey(item, context, PersonFacet::Mobile)),
        hyphens_(ParamValues(item.params).Flag(ParamIn(kHyphenParams, "hyphen"))) {}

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

std::unique_ptr<ValueWriter> MakeLandlineWriter(const ItemDef& item, const ValueContext& context) {
  return std::make_unique<LandlineWriter>(item, context);
}

std::unique_ptr<ValueWriter> MakeMobileWriter(const ItemDef& item, const ValueContext& context) {
  return std::make_unique<MobileWriter>(item, context);
}

constexpr std::array kRows{
    // Of the address's prefecture: an address item.
    TypeRow{.code = DT_LANDLINE,
            .name = "電話番号（固定）",
            .params = kHyphenParams,
            .summary = "a landline number whose area code belongs to the address's prefecture",
            .makeWriter = &MakeLandlineWriter,
            .group = GroupKind::Address,
            .sizedByValues = true},
    TypeRow{.code = DT_MOBILE,
            .name = "携帯電話番号",
            .params = kHyphenParams,
            .summary = "a mobile number: 090-1234-5678",
            .makeWriter = &MakeMobileWriter,
            .group = GroupKind::Person,
            .sizedByValues = true},
};

}  // namespace

std::span<const TypeRow> PhoneNumberRows() {
  return kRows;
}

}  // namespace rowsmith
