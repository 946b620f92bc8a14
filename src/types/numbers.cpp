// 整数 and 小数: uniform over [min, max], the integers unique on request.
#include <optional>

#include "types/draws.h"
#include "types/families.h"
#include "types/number_text.h"
#include "types/unique_permutation.h"
#include "model/param_values.h"

namespace rowsmith {
namespace {

constexpr uint64_t kPowersOfTen[] = {1,      10,      100,      1000,      10000,
                                     100000, 1000000, 10000000, 100000000, 1000000000};

// How many integers [low, high] holds; 0 stands for 2^64.
uint64_t SpanOf(int64_t low, int64_t high) {
  return static_cast<uint64_t>(high) - static_cast<uint64_t>(low) + 1;
}

class IntegerWriter final : public ValueWriter {
 public:
  IntegerWriter(const ItemDef& item, const ValueContext& context) {
    const ParamValues values(item.nTypeNo, item.params);
    min_ = values.Integer("min");
    span_ = SpanOf(min_, values.Integer("max"));
    digits_ = static_cast<int>(values.Integer("digits"));
    key_ = context.KeyOf(StreamKind::Item, item.nItemNo);
    if (values.Flag(kUniqueKey)) unique_.emplace(span_, Mix64(key_ ^ kGolden));
  }

  size_t Longest() const override { return 1 + static_cast<size_t>(digits_ > 19 ? digits_ : 19); }

  char* Write(uint64_t record, char* at) override {
    uint64_t offset;
    if (unique_) {
      // A run has at most as many records as values; a record past them
      // (never written) wraps instead of walking off the range.
      uint64_t index = record - 1;
      if (span_ != 0 && index >= span_) index %= span_;
      offset = unique_->At(index);
    } else {
      offset = Draws(key_, record).Below(span_);
    }
    return WriteSignedDecimal(at, static_cast<int64_t>(static_cast<uint64_t>(min_) + offset),
                              digits_);
  }

 private:
  int64_t min_ = 0;
  uint64_t span_ = 1;
  int digits_ = 0;
  uint64_t key_ = 0;
  std::optional<UniquePermutation> unique_;
};

class DecimalWriter final : public ValueWriter {
 public:
  DecimalWriter(const ItemDef& item, const ValueContext& context) {
    const ParamValues values(item.nTypeNo, item.params);
    scale_ = static_cast<int>(values.Integer("scale"));
    divisor_ = kPowersOfTen[scale_];
    min_ = values.Decimal("min", scale_).units;
    span_ = SpanOf(min_, values.Decimal("max", scale_).units);
    key_ = context.KeyOf(StreamKind::Item, item.nItemNo);
  }

  // A sign, nineteen digits and the point.
  size_t Longest() const override { return 21; }

  char* Write(uint64_t record, char* at) override {
    const auto units =
        static_cast<int64_t>(static_cast<uint64_t>(min_) + Draws(key_, record).Below(span_));
    uint64_t magnitude = static_cast<uint64_t>(units);
    if (units < 0) {
      *at++ = '-';
      magnitude = 0 - magnitude;
    }
    const uint64_t whole = magnitude / divisor_;
    const int length = DecimalLength(whole);
    WriteDecimalDigits(at, whole, length);
    at += length;
    if (scale_ == 0) return at;
    *at++ = '.';
    WriteDecimalDigits(at, magnitude - whole * divisor_, scale_);
    return at + scale_;
  }

 private:
  int scale_ = 0;
  uint64_t divisor_ = 1;  // 10^scale
  int64_t min_ = 0;
  uint64_t span_ = 1;
  uint64_t key_ = 0;
};

}  // namespace

std::unique_ptr<ValueWriter> MakeIntegerWriter(const ItemDef& item, const ValueContext& context) {
  return std::make_unique<IntegerWriter>(item, context);
}

std::unique_ptr<ValueWriter> MakeDecimalWriter(const ItemDef& item, const ValueContext& context) {
  return std::make_unique<DecimalWriter>(item, context);
}

}  // namespace rowsmith
