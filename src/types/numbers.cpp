// 整数 and 小数: uniform over [min, max], the integers unique on request.
#include <algorithm>
#include <optional>

#include "model/param_values.h"
#include "types/common_params.h"
#include "types/draws.h"
#include "types/families.h"
#include "types/number_text.h"
#include "types/param_check.h"
#include "types/type_catalogue.h"
#include "types/unique_permutation.h"
#include "types/value_writer.h"

namespace rowsmith {
namespace {

// clang-format off
constexpr auto kIntegerParams = WithCommon(std::array{
    ParamSpec{"min", ParamKind::Integer, "最小値", "1", kMinInt64, kMaxInt64},
    ParamSpec{"max", ParamKind::Integer, "最大値", "100000", kMinInt64, kMaxInt64},
    ParamSpec{"digits", ParamKind::Integer, "桁数（0埋め、0は埋めない）", "0", 0, 19},
    kUnique});

// Decimal bounds are read at the item's own scale, so min and max compare as integers of the same
// unit.
constexpr auto kDecimalParams = WithCommon(std::array{
    ParamSpec{"min", ParamKind::Decimal, "最小値", "0", 0, 0, {}, "at most scale decimals"},
    ParamSpec{"max", ParamKind::Decimal, "最大値", "1000", 0, 0, {}, "at most scale decimals"},
    ParamSpec{"scale", ParamKind::Integer, "小数点以下の桁数", "2", 0, 9}});
// clang-format on

struct IntegerParams {
  int64_t min, max;
  int digits;
  bool unique;

  static IntegerParams Of(const ParamList& params) {
    const ParamValues values(params);
    return {values.Integer(ParamIn(kIntegerParams, "min")),
            values.Integer(ParamIn(kIntegerParams, "max")),
            static_cast<int>(values.Integer(ParamIn(kIntegerParams, "digits"))),
            values.Flag(ParamIn(kIntegerParams, kUniqueKey))};
  }
};

struct DecimalParams {
  // With scale 2, a bound of 12.5 is held as 1250.
  int64_t min, max;  // units of 10^-scale
  int scale;

  static DecimalParams Of(const ParamList& params) {
    const ParamValues values(params);
    const auto scale = static_cast<int>(values.Integer(ParamIn(kDecimalParams, "scale")));
    return {values.Decimal(ParamIn(kDecimalParams, "min"), scale).units,
            values.Decimal(ParamIn(kDecimalParams, "max"), scale).units, scale};
  }
};

// Indexed by scale, which the parameter limits to 0 through 9.
constexpr uint64_t kPowersOfTen[] = {1,      10,      100,      1000,      10000,
                                     100000, 1000000, 10000000, 100000000, 1000000000};

// How many integers [low, high] holds; 0 stands for 2^64.
uint64_t SpanOf(int64_t low, int64_t high) {
  // The subtraction wraps: min -5 and max 5 give 11, and the full int64 range gives 2^64, which
  // wraps to 0.
  return static_cast<uint64_t>(high) - static_cast<uint64_t>(low) + 1;
}

class IntegerWriter final : public ValueWriter {
 public:
  IntegerWriter(const ItemDef& item, const ValueContext& context) {
    const IntegerParams params = IntegerParams::Of(item.params);
    min_ = params.min;
    span_ = SpanOf(params.min, params.max);
    digits_ = params.digits;
    key_ = context.KeyOf(StreamKind::Item, item.nItemNo);
    // The permutation's key is derived from the item key, so the order of unique values differs
    // from the plain draw stream of the same item.
    if (params.unique) unique_.emplace(span_, Mix64(key_ ^ kGolden));
  }

  // A sign plus the larger of the padded width and 19, the digit count of the largest int64
  // magnitude.
  size_t Longest() const override { return 1 + static_cast<size_t>(digits_ > 19 ? digits_ : 19); }

  char* Write(uint64_t record, char* at) override {
    return WriteSignedDecimal(at, ValueAt(record), digits_);
  }

  TypedValue ValueOf(uint64_t record) override {
    return {TypedValue::Kind::Integer, ValueAt(record)};
  }

 private:
  int64_t ValueAt(uint64_t record) const {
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
    // The offset is added in unsigned arithmetic and then cast: min -5 with offset 7 gives 2, with
    // no signed overflow.
    return static_cast<int64_t>(static_cast<uint64_t>(min_) + offset);
  }

  int64_t min_ = 0;
  uint64_t span_ = 1;
  int digits_ = 0;
  uint64_t key_ = 0;
  std::optional<UniquePermutation> unique_;
};

class DecimalWriter final : public ValueWriter {
 public:
  DecimalWriter(const ItemDef& item, const ValueContext& context) {
    const DecimalParams params = DecimalParams::Of(item.params);
    scale_ = params.scale;
    divisor_ = kPowersOfTen[scale_];
    min_ = params.min;
    span_ = SpanOf(params.min, params.max);
    key_ = context.KeyOf(StreamKind::Item, item.nItemNo);
  }

  // A sign, nineteen digits and the point.
  size_t Longest() const override { return 21; }

  char* Write(uint64_t record, char* at) override {
    const int64_t units = UnitsAt(record);
    uint64_t magnitude = static_cast<uint64_t>(units);
    // 0 - magnitude also gives the magnitude of INT64_MIN, which negating as a signed value would
    // not.
    if (units < 0) {
      *at++ = '-';
      magnitude = 0 - magnitude;
    }
    const uint64_t whole = magnitude / divisor_;
    const int length = DecimalLength(whole);
    // For example, -1234 units at scale 2 is written '-', "12", '.', "34". An amount of 5 units
    // gives "0.05", because the fraction is padded to scale_ digits.
    WriteDecimalDigits(at, whole, length);
    at += length;
    if (scale_ == 0) return at;
    *at++ = '.';
    WriteDecimalDigits(at, magnitude - whole * divisor_, scale_);
    return at + scale_;
  }

  TypedValue ValueOf(uint64_t record) override {
    // The typed value keeps the units and the scale, not the text.
    return {TypedValue::Kind::Decimal, UnitsAt(record), scale_};
  }

 private:
  int64_t UnitsAt(uint64_t record) const {
    // Decimals have no unique option, so every record takes a plain draw.
    return static_cast<int64_t>(static_cast<uint64_t>(min_) + Draws(key_, record).Below(span_));
  }

  int scale_ = 0;
  uint64_t divisor_ = 1;  // 10^scale
  int64_t min_ = 0;
  uint64_t span_ = 1;
  uint64_t key_ = 0;
};

std::unique_ptr<ValueWriter> MakeIntegerWriter(const ItemDef& item, const ValueContext& context) {
  return std::make_unique<IntegerWriter>(item, context);
}

std::unique_ptr<ValueWriter> MakeDecimalWriter(const ItemDef& item, const ValueContext& context) {
  return std::make_unique<DecimalWriter>(item, context);
}

std::optional<ParamProblem> CheckIntegerRange(const ParamList& params) {
  const IntegerParams integer = IntegerParams::Of(params);
  // A min above max is reported here; SpanOf would otherwise wrap to a huge span.
  if (integer.min <= integer.max) return std::nullopt;
  return AboveMax(ParamIn(kIntegerParams, "min"), ParamIn(kIntegerParams, "max"));
}

std::optional<ParamProblem> CheckDecimalRange(const ParamList& params) {
  const DecimalParams decimal = DecimalParams::Of(params);
  if (decimal.min <= decimal.max) return std::nullopt;
  return AboveMax(ParamIn(kDecimalParams, "min"), ParamIn(kDecimalParams, "max"));
}

// Every value lies between the two ends, and so does its length.
size_t LongestInteger(const ItemDef& item) {
  const IntegerParams integer = IntegerParams::Of(item.params);
  // With min -5, max 100 and digits 4, "-0005" is 5 bytes and "0100" is 4, so 5 is returned.
  return std::max(SignedDecimalLength(integer.min, integer.digits),
                  SignedDecimalLength(integer.max, integer.digits));
}

size_t LongestDecimal(const ItemDef& item) {
  const DecimalParams decimal = DecimalParams::Of(item.params);
  const auto length = [scale = decimal.scale](int64_t units) {
    // A minimum of scale + 1 digits keeps a 0 before the point: 5 units at scale 2 counts "005"
    // plus the point, 4 bytes, as Write produces "0.05".
    const size_t all = SignedDecimalLength(units, scale + 1);  // a digit before the point
    return all + (scale > 0 ? 1 : 0);
  };
  return std::max(length(decimal.min), length(decimal.max));
}

std::optional<uint64_t> UniqueIntegers(const ParamList& params) {
  const IntegerParams integer = IntegerParams::Of(params);
  if (!integer.unique) return std::nullopt;
  // The number of distinct values the range holds, with 0 standing for 2^64 as in SpanOf.
  return SpanOf(integer.min, integer.max);
}

// The decimal row gives no uniqueCount, and its parameters carry no unique flag.
constexpr std::array kRows{
    TypeRow{.code = DT_INTEGER,
            .name = "整数",
            .params = kIntegerParams,
            .summary = "a random integer between min and max",
            .checkTogether = &CheckIntegerRange,
            .makeWriter = &MakeIntegerWriter,
            .longestNumber = &LongestInteger,
            .uniqueCount = &UniqueIntegers,
            .sizedByValues = true},
    TypeRow{.code = DT_DECIMAL,
            .name = "小数",
            .params = kDecimalParams,
            .summary = "a random decimal between min and max",
            .checkTogether = &CheckDecimalRange,
            .makeWriter = &MakeDecimalWriter,
            .longestNumber = &LongestDecimal,
            .sizedByValues = true},
};

}  // namespace

std::span<const TypeRow> NumberRows() {
  return kRows;
}

}  // namespace rowsmith
