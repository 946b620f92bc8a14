// 日付（範囲） and 日時（範囲）: uniform over [from, to] in days or seconds,
// unique on request (a whole day or second apart), in the layouts of the
// date and date-time types of the seventeen.
#include <optional>

#include "types/day_texts.h"
#include "types/draws.h"
#include "types/families.h"
#include "types/number_text.h"
#include "types/unique_permutation.h"
#include "model/param_values.h"
#include "platform/civil_calendar.h"

namespace rowsmith {
namespace {

// A point in [from, to], unique or drawn.
class RangeDraw {
 public:
  RangeDraw(const ItemDef& item, const ValueContext& context, int64_t from, int64_t to)
      : from_(from),
        span_(static_cast<uint64_t>(to - from) + 1),
        key_(context.KeyOf(StreamKind::Item, item.nItemNo)) {
    if (ParamValues(item.nTypeNo, item.params).Flag(kUniqueKey)) {
      unique_.emplace(span_, Mix64(key_ ^ kGolden));
    }
  }

  int64_t At(uint64_t record) const {
    uint64_t offset;
    if (unique_) {
      uint64_t index = record - 1;
      if (index >= span_) index %= span_;  // past the run's records only
      offset = unique_->At(index);
    } else {
      offset = Draws(key_, record).Below(span_);
    }
    return from_ + static_cast<int64_t>(offset);
  }

 private:
  int64_t from_;
  uint64_t span_;
  uint64_t key_;
  std::optional<UniquePermutation> unique_;
};

class DateRangeWriter final : public ValueWriter {
 public:
  DateRangeWriter(const ItemDef& item, const ValueContext& context, const ParamValues& values)
      : range_(item, context, values.Date("from"), values.Date("to")),
        days_(DayTextsFor(context, values.Date("from"), values.Date("to"),
                          values.Text("layout") == "YYYY/MM/DD")) {}

  size_t Longest() const override { return 10; }
  char* Write(uint64_t record, char* at) override { return days_->Write(range_.At(record), at); }

 private:
  RangeDraw range_;
  std::shared_ptr<const DayTexts> days_;
};

// Floor division: moments before 1970 belong to the day they fall in.
int64_t DayOf(int64_t seconds) {
  return seconds / kSecondsPerDay - (seconds % kSecondsPerDay < 0 ? 1 : 0);
}

class DateTimeRangeWriter final : public ValueWriter {
 public:
  DateTimeRangeWriter(const ItemDef& item, const ValueContext& context, const ParamValues& values)
      : separated_(values.Text("layout") == "YYYY/MM/DD HH:MM:SS"),
        range_(item, context, values.DateTime("from"), values.DateTime("to")),
        days_(DayTextsFor(context, DayOf(values.DateTime("from")), DayOf(values.DateTime("to")),
                          separated_)) {}

  size_t Longest() const override { return 19; }
  char* Write(uint64_t record, char* at) override {
    const int64_t seconds = range_.At(record);
    const int64_t day = DayOf(seconds);
    at = days_->Write(day, at);
    if (separated_) *at++ = ' ';
    const auto time = static_cast<uint64_t>(seconds - day * kSecondsPerDay);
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
  std::shared_ptr<const DayTexts> days_;
};

}  // namespace

std::unique_ptr<ValueWriter> MakeDateRangeWriter(const ItemDef& item, const ValueContext& context) {
  return std::make_unique<DateRangeWriter>(item, context, ParamValues(item.nTypeNo, item.params));
}

std::unique_ptr<ValueWriter> MakeDateTimeRangeWriter(const ItemDef& item,
                                                     const ValueContext& context) {
  return std::make_unique<DateTimeRangeWriter>(item, context,
                                               ParamValues(item.nTypeNo, item.params));
}

}  // namespace rowsmith
