// 日付, 時刻 and 日時 in their two layouts each: the second the record
// builder's clock stands at, as the texts the builder's writers share.
#include <array>

#include "model/data_type.h"
#include "model/item_def.h"
#include "platform/civil_calendar.h"
#include "types/common_params.h"
#include "types/date_time_texts.h"
#include "types/families.h"
#include "types/padded_copy.h"

namespace rowsmith {
namespace {

// A value is copied from its text with padding, so each text must be readable at least as far as
// the writer's slack.
static_assert(DateTimeTexts::kTextBytes >= ValueWriter::kSlack);

// What each code's text shows, in code order from DT_DATE1.
constexpr std::array<TypedValue::Kind, 6> kKinds = {
    TypedValue::Kind::Date, TypedValue::Kind::Date,     TypedValue::Kind::Time,
    TypedValue::Kind::Time, TypedValue::Kind::DateTime, TypedValue::Kind::DateTime};
// kKinds is indexed by code minus DT_DATE1, so the six codes must run one after another.
static_assert(DT_DATETIME2 - DT_DATE1 + 1 == kKinds.size());

// The record is never read: the text and the value come from the builder's shared DateTimeTexts,
// so every clock item in a record shows the same second.
class ClockTextWriter final : public ValueWriter {
 public:
  ClockTextWriter(DateTimeTexts& texts, int32_t code) : texts_(texts), code_(code) {}

  size_t Longest() const override { return DateTimeTexts::kTextBytes; }

  char* Write(uint64_t, char* at) override { return CopyPadded(texts_.Now(code_), at); }

  TypedValue ValueOf(uint64_t) override {
    const LocalTime& t = texts_.NowLocal();
    // A day number and the seconds since midnight; a date and time is day * 86400 + second, so day
    // 2 at 01:00:00 gives 176400.
    const int64_t day = DaysFromCivil({t.year, t.month, t.day});
    const int64_t second = t.hour * int64_t{3600} + t.minute * 60 + t.second;
    switch (const TypedValue::Kind kind = kKinds[static_cast<size_t>(code_ - DT_DATE1)]) {
      case TypedValue::Kind::Date:
        return {kind, day};
      case TypedValue::Kind::Time:
        return {kind, second};
      default:
        return {kind, day * 86400 + second};
    }
  }

 private:
  DateTimeTexts& texts_;
  const int32_t code_;
};

std::unique_ptr<ValueWriter> MakeClockTextWriter(const ItemDef& item, const ValueContext& context) {
  // The builder's shared texts; the item's type number picks the layout.
  return std::make_unique<ClockTextWriter>(*context.clockTexts, item.nTypeNo);
}

// Clock types take only the parameters every type takes.
constexpr TypeRow ClockText(int32_t code, std::string_view name, std::string_view summary) {
  return {.code = code,
          .name = name,
          .params = kCommonParams,
          .summary = summary,
          .makeWriter = &MakeClockTextWriter};
}

constexpr std::array kRows{
    ClockText(DT_DATE1, "日付1(YYYY/MM/DD)", "the current date"),
    ClockText(DT_DATE2, "日付2(YYYYMMDD)", "the current date"),
    ClockText(DT_TIME1, "時間1(HH:MM:SS)", "the current time"),
    ClockText(DT_TIME2, "時間2(HHMMSS)", "the current time"),
    ClockText(DT_DATETIME1, "日時1(YYYY/MM/DD HH:MM:SS)", "the current date and time"),
    ClockText(DT_DATETIME2, "日時2(YYYYMMDDHHMMSS)", "the current date and time"),
};

}  // namespace

std::span<const TypeRow> ClockTextRows() {
  return kRows;
}

}  // namespace rowsmith
