// 日付（範囲） and 日時（範囲）: uniform over [from, to] in days or seconds,
// unique on request (a whole day or second apart), in the layouts of the
// date and date-time types of the seventeen.
#include <optional>

#include "engine/values/draws.h"
#include "engine/values/families.h"
#include "engine/values/number_text.h"
#include "engine/values/unique_permutation.h"
#include "model/param_values.h"
#include "platform/civil_calendar.h"

namespace rowsmith {
namespace {

// A point in [from, to], unique or drawn.
class RangeDraw {
 public:
  // from and to are in the caller's unit, days or seconds; span_ counts both ends, so from 10 to
  // 12 gives a span of 3.
  RangeDraw(const ItemDef& item, const ValueContext& context, int64_t from, int64_t to)
      : from_(from),
        span_(static_cast<uint64_t>(to - from) + 1),
        key_(StreamKey(context.seed, StreamKind::Item, item.nItemNo)) {
    if (ParamValues(item.nTypeNo, item.params).Flag(kUniqueKey)) {
      // The permutation gets a key mixed apart from key_, so it is not the stream that Draws uses.
      unique_.emplace(span_, Mix64(key_ ^ kGolden));
    }
  }

  // Records are 1-based; with uniqueness, record - 1 wraps at span_, so span 3 gives positions 0,
  // 1, 2 and then 0 again for record 4.
  int64_t At(uint64_t record) const {
    const uint64_t offset =
        unique_ ? unique_->At((record - 1) % span_) : Draws(key_, record).Below(span_);
    return from_ + static_cast<int64_t>(offset);
  }

 private:
  int64_t from_;
  uint64_t span_;
  uint64_t key_;
  std::optional<UniquePermutation> unique_;
};

// YYYY/MM/DD or YYYYMMDD; returns the end.
char* WriteDate(char* at, int64_t days, bool separated) {
  // The year is written as exactly four digits, then the month and day as two each.
  const CivilDate date = CivilFromDays(days);
  WriteDecimalDigits(at, static_cast<uint64_t>(date.year), 4);
  at += 4;
  if (separated) *at++ = '/';
  WriteDecimalDigits(at, static_cast<uint64_t>(date.month), 2);
  at += 2;
  if (separated) *at++ = '/';
  WriteDecimalDigits(at, static_cast<uint64_t>(date.day), 2);
  return at + 2;
}

class DateRangeWriter final : public ValueWriter {
 public:
  DateRangeWriter(const ItemDef& item, const ValueContext& context)
      : separated_(ParamValues(item.nTypeNo, item.params).Text("layout") == "YYYY/MM/DD"),
        range_(item, context, ParamValues(item.nTypeNo, item.params).Date("from"),
               ParamValues(item.nTypeNo, item.params).Date("to")) {}

  // Ten is the separated layout "YYYY/MM/DD"; the plain layout takes eight of those bytes.
  size_t Longest() const override { return 10; }
  char* Write(uint64_t record, char* at) override {
    return WriteDate(at, range_.At(record), separated_);
  }

 private:
  bool separated_;
  RangeDraw range_;
};

class DateTimeRangeWriter final : public ValueWriter {
 public:
  DateTimeRangeWriter(const ItemDef& item, const ValueContext& context)
      : separated_(ParamValues(item.nTypeNo, item.params).Text("layout") == "YYYY/MM/DD HH:MM:SS"),
        range_(item, context, ParamValues(item.nTypeNo, item.params).DateTime("from"),
               ParamValues(item.nTypeNo, item.params).DateTime("to")) {}

  // Nineteen is "YYYY/MM/DD HH:MM:SS"; without separators it is fourteen.
  size_t Longest() const override { return 19; }
  char* Write(uint64_t record, char* at) override {
    const int64_t seconds = range_.At(record);
    // Floor division: moments before 1970 belong to the day they fall in.
    int64_t days = seconds / kSecondsPerDay;
    // For seconds = -1, division gives day 0 and remainder -1, which becomes 86399 on day -1:
    // 1969-12-31 23:59:59.
    int64_t secondOfDay = seconds % kSecondsPerDay;
    if (secondOfDay < 0) {
      secondOfDay += kSecondsPerDay;
      --days;
    }
    at = WriteDate(at, days, separated_);
    if (separated_) *at++ = ' ';
    const auto time = static_cast<uint64_t>(secondOfDay);
    // For time = 3725: 3725 / 3600 = 1 hour, 3725 / 60 % 60 = 2 minutes, 3725 % 60 = 5 seconds,
    // written as 01, 02 and 05.
    WriteDecimalDigits(at, time / 3600, 2);
    at += 2;
    if (separated_) *at++ = ':';
    WriteDecimalDigits(at, time / 60 % 60, 2);
    at += 2;
    if (separated_) *at++ = ':';
    WriteDecimalDigits(at, time % 60, 2);
    return at + 2;
  }

 private:
  bool separated_;
  RangeDraw range_;
};

}  // namespace

// Each call makes a fresh writer, so each item gets its own range and its own permutation.
std::unique_ptr<ValueWriter> MakeDateRangeWriter(const ItemDef& item, const ValueContext& context) {
  return std::make_unique<DateRangeWriter>(item, context);
}

std::unique_ptr<ValueWriter> MakeDateTimeRangeWriter(const ItemDef& item,
                                                     const ValueContext& context) {
  return std::make_unique<DateTimeRangeWriter>(item, context);
}

}  // namespace rowsmith
