// 日付（範囲） and 日時（範囲）: uniform over [from, to] in days or seconds,
// unique on request (a whole day or second apart), in the layouts of the
// date and date-time types of the seventeen.
#include <optional>

#include "model/param_values.h"
#include "platform/civil_calendar.h"
#include "types/common_params.h"
#include "types/day_texts.h"
#include "types/draws.h"
#include "types/families.h"
#include "types/number_text.h"
#include "types/param_check.h"
#include "types/type_catalogue.h"
#include "types/unique_permutation.h"

namespace rowsmith {
namespace {

// The only layout counted as separated is the exact text "YYYY/MM/DD HH:MM:SS"; any other layout
// text gives the compact 14-character form.
constexpr std::array<std::string_view, 2> kDateTimeLayouts{"YYYY/MM/DD HH:MM:SS", "YYYYMMDDHHMMSS"};

// clang-format off
constexpr auto kDateRangeParams = WithCommon(std::array{
    ParamSpec{"from", ParamKind::Date, "開始日", "2000-01-01"},
    ParamSpec{"to", ParamKind::Date, "終了日", "2030-12-31"},
    ParamSpec{"layout", ParamKind::Word, "書式", "YYYY/MM/DD", 0, 0, kDateLayouts},
    kUnique});

constexpr auto kDateTimeRangeParams = WithCommon(std::array{
    ParamSpec{"from", ParamKind::DateTime, "開始日時", "2000-01-01 00:00:00"},
    ParamSpec{"to", ParamKind::DateTime, "終了日時", "2030-12-31 23:59:59"},
    ParamSpec{"layout", ParamKind::Word, "書式", "YYYY/MM/DD HH:MM:SS", 0, 0, kDateTimeLayouts},
    kUnique});
// clang-format on

// Either type's range: days or seconds from 1970.
struct RangeParams {
  // Both bounds are inclusive, and CheckDate* refuses from > to, so a checked range holds at least
  // one value.
  int64_t from, to;
  bool separated;  // YYYY/MM/DD rather than YYYYMMDD
  bool unique;
};

// The writer, the check, the unique count and the day table all read the range through this
// function, so they all see the same bounds and layout.
RangeParams DateRangeParams(const ParamList& params) {
  const ParamValues values(params);
  return {values.Date(ParamIn(kDateRangeParams, "from")),
          values.Date(ParamIn(kDateRangeParams, "to")),
          values.Text(ParamIn(kDateRangeParams, "layout")) == "YYYY/MM/DD",
          values.Flag(ParamIn(kDateRangeParams, kUniqueKey))};
}

RangeParams DateTimeRangeParams(const ParamList& params) {
  const ParamValues values(params);
  return {values.DateTime(ParamIn(kDateTimeRangeParams, "from")),
          values.DateTime(ParamIn(kDateTimeRangeParams, "to")),
          values.Text(ParamIn(kDateTimeRangeParams, "layout")) == "YYYY/MM/DD HH:MM:SS",
          values.Flag(ParamIn(kDateTimeRangeParams, kUniqueKey))};
}

// A point in [from, to], unique or drawn.
class RangeDraw {
 public:
  // The span counts both ends, so 2000-01-01..2000-01-31 gives 31 days. The permutation's key is
  // mixed from the item's stream key, so its order differs from the key that plain draws use.
  RangeDraw(const ItemDef& item, const ValueContext& context, const RangeParams& range)
      : from_(range.from),
        span_(static_cast<uint64_t>(range.to - range.from) + 1),
        key_(context.KeyOf(StreamKind::Item, item.nItemNo)) {
    if (range.unique) unique_.emplace(span_, Mix64(key_ ^ kGolden));
  }

  int64_t At(uint64_t record) const {
    uint64_t offset;
    if (unique_) {
      // Records count from 1, so record 1 takes index 0. Past the span, the same order repeats:
      // with span 31, record 32 takes index 0 again, like record 1.
      uint64_t index = record - 1;
      if (index >= span_) index %= span_;  // past the run's records only
      offset = unique_->At(index);
    } else {
      // Without unique, each record draws on its own from (key, record), so values may repeat, but
      // any record gives the same value in any run or thread.
      offset = Draws(key_, record).Below(span_);
    }
    // The offset is below span_, so the result stays within [from, to].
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
  DateRangeWriter(const ItemDef& item, const ValueContext& context, const RangeParams& range)
      : range_(item, context, range),
        days_(DayTextsFor(context, range.from, range.to, range.separated)) {}

  // "YYYY/MM/DD" is 10 characters; the compact layout writes 8.
  size_t Longest() const override { return 10; }
  char* Write(uint64_t record, char* at) override { return days_->Write(range_.At(record), at); }
  TypedValue ValueOf(uint64_t record) override {
    // The value is the day number itself, not its text.
    return {TypedValue::Kind::Date, range_.At(record)};
  }

 private:
  RangeDraw range_;
  std::shared_ptr<const DayTexts> days_;
};

// Floor division: moments before 1970 belong to the day they fall in.
int64_t DayOf(int64_t seconds) {
  // Worked case: seconds = -1 gives 0 - 1 = -1, which is 1969-12-31.
  return seconds / kSecondsPerDay - (seconds % kSecondsPerDay < 0 ? 1 : 0);
}

class DateTimeRangeWriter final : public ValueWriter {
 public:
  // separated_ is declared before days_, so it is set before the days_ initializer reads it.
  DateTimeRangeWriter(const ItemDef& item, const ValueContext& context, const RangeParams& range)
      : separated_(range.separated),
        range_(item, context, range),
        days_(DayTextsFor(context, DayOf(range.from), DayOf(range.to), separated_)) {}

  // 10 date characters, a space and 8 time characters; the compact layout writes 14.
  size_t Longest() const override { return 19; }
  char* Write(uint64_t record, char* at) override {
    const int64_t seconds = range_.At(record);
    const int64_t day = DayOf(seconds);
    // The day text may copy up to kEntry bytes, but the cursor only moves past the date, and the
    // time then overwrites the spare bytes.
    at = days_->Write(day, at);
    if (separated_) *at++ = ' ';
    // DayOf floors, so the time of day is 0..86399 even before 1970. For example, 45296 gives 12,
    // 754 % 60 = 34 and 56, which is 12:34:56.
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
  TypedValue ValueOf(uint64_t record) override {
    return {TypedValue::Kind::DateTime, range_.At(record)};
  }

 private:
  bool separated_;
  RangeDraw range_;
  std::shared_ptr<const DayTexts> days_;
};

std::unique_ptr<ValueWriter> MakeDateRangeWriter(const ItemDef& item, const ValueContext& context) {
  return std::make_unique<DateRangeWriter>(item, context, DateRangeParams(item.params));
}

std::unique_ptr<ValueWriter> MakeDateTimeRangeWriter(const ItemDef& item,
                                                     const ValueContext& context) {
  return std::make_unique<DateTimeRangeWriter>(item, context, DateTimeRangeParams(item.params));
}

std::optional<ParamProblem> CheckDateRange(const ParamList& params) {
  const RangeParams range = DateRangeParams(params);
  // from == to is accepted and gives a single value; otherwise the problem names both parameters.
  if (range.from <= range.to) return std::nullopt;
  return AboveMax(ParamIn(kDateRangeParams, "from"), ParamIn(kDateRangeParams, "to"));
}

std::optional<ParamProblem> CheckDateTimeRange(const ParamList& params) {
  const RangeParams range = DateTimeRangeParams(params);
  if (range.from <= range.to) return std::nullopt;
  return AboveMax(ParamIn(kDateTimeRangeParams, "from"), ParamIn(kDateTimeRangeParams, "to"));
}

std::optional<uint64_t> UniqueCount(const RangeParams& range) {
  if (!range.unique) return std::nullopt;
  // This is the count of distinct values a unique item can give. For example,
  // 2000-01-01..2000-12-31 gives 366.
  return static_cast<uint64_t>(range.to - range.from) + 1;
}

std::optional<uint64_t> UniqueDates(const ParamList& params) {
  return UniqueCount(DateRangeParams(params));
}

std::optional<uint64_t> UniqueDateTimes(const ParamList& params) {
  return UniqueCount(DateTimeRangeParams(params));
}

DayTableUse DateTable(const ParamList& params) {
  const RangeParams range = DateRangeParams(params);
  // TableBytes is 0 when the range is too long to table, so the size reported matches what
  // DayTexts will actually build.
  return DayTableUse{range.from, range.to, range.separated,
                     DayTexts::TableBytes(range.from, range.to)};
}

DayTableUse DateTimeTable(const ParamList& params) {
  const RangeParams range = DateTimeRangeParams(params);
  const int64_t first = DayOf(range.from);
  const int64_t last = DayOf(range.to);
  // These are the same day bounds the date-time writer asks DayTextsFor for, so the reported table
  // is the one it uses.
  return DayTableUse{first, last, range.separated, DayTexts::TableBytes(first, last)};
}

// Each row ties a type code to its parameters, its cross-parameter check, its writer factory, its
// unique count and its day table.
constexpr std::array kRows{
    TypeRow{.code = DT_DATE_RANGE,
            .name = "日付（範囲）",
            .params = kDateRangeParams,
            .summary = "a random date between from and to",
            .checkTogether = &CheckDateRange,
            .makeWriter = &MakeDateRangeWriter,
            .uniqueCount = &UniqueDates,
            .dayTable = &DateTable,
            .sizedByValues = true},
    TypeRow{.code = DT_DATETIME_RANGE,
            .name = "日時（範囲）",
            .params = kDateTimeRangeParams,
            .summary = "a random date and time between from and to",
            .checkTogether = &CheckDateTimeRange,
            .makeWriter = &MakeDateTimeRangeWriter,
            .uniqueCount = &UniqueDateTimes,
            .dayTable = &DateTimeTable,
            .sizedByValues = true},
};

}  // namespace

std::span<const TypeRow> DateRangeRows() {
  return kRows;
}

}  // namespace rowsmith
