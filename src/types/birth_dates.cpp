// 生年月日 and 年齢: a birth date of the group's person, uniform over the days
// that give an age between min_age and max_age at the run's moment, and the age
// that goes with it. Items of one group with other ages are refused by the
// run's checks, so that each group has one birth date.
#include <algorithm>
#include <cstdio>

#include "model/param_values.h"
#include "platform/civil_calendar.h"
#include "types/common_params.h"
#include "types/day_texts.h"
#include "types/families.h"
#include "types/group_draws.h"
#include "types/number_text.h"
#include "types/param_check.h"
#include "types/type_catalogue.h"

namespace rowsmith {
namespace {

// clang-format off
// The age range of a group's birth dates and ages; items of one group must agree.
constexpr ParamSpec kMinAge{"min_age", ParamKind::Integer, "最小年齢", "18", 0, 120, {},
                            "at the run's moment; 生年月日 and 年齢 of one group must agree"};
constexpr ParamSpec kMaxAge{"max_age", ParamKind::Integer, "最大年齢", "80", 0, 120, {},
                            "at the run's moment; 生年月日 and 年齢 of one group must agree"};
constexpr auto kBirthDateParams = WithCommon(std::array{
    kMinAge, kMaxAge, ParamSpec{"layout", ParamKind::Word, "書式", "YYYY/MM/DD", 0, 0, kDateLayouts},
    kGroup});
constexpr auto kAgeParams = WithCommon(std::array{kMinAge, kMaxAge, kGroup});
// clang-format on

// Both types' ages: 年齢 takes no layout.
struct AgeParams {
  int64_t youngest, oldest;

  static AgeParams Of(const ParamList& params) {
    const ParamValues values(params);
    return {values.Integer(ParamIn(kAgeParams, "min_age")),
            values.Integer(ParamIn(kAgeParams, "max_age"))};
  }
};

bool SeparatedLayout(const ParamList& params) {
  return ParamValues(params).Text(ParamIn(kBirthDateParams, "layout")) == "YYYY/MM/DD";
}

// Completed years on `today` of someone born on `birth`: born on 29 February,
// one is a year older from 1 March in common years.
int AgeOn(CivilDate birth, CivilDate today) {
  int month = birth.month;
  int day = birth.day;
  if (month == 2 && day == 29 && !IsLeapYear(today.year)) {
    month = 3;
    day = 1;
  }
  const bool hadBirthday = today.month > month || (today.month == month && today.day >= day);
  return today.year - birth.year - (hadBirthday ? 0 : 1);
}

// The days of birth of a group's people, and their ages at the run's moment.
class BirthDays {
 public:
  BirthDays(const ItemDef& item, const ValueContext& context)
      : key_(FacetKey(item, context, PersonFacet::Birth)) {
    const LocalTime now = context.clock->ToLocal(context.runMoment);
    today_ = CivilDate{now.year, now.month, now.day};
    const AgeParams ages = AgeParams::Of(item.params);
    const auto youngest = static_cast<int>(ages.youngest);
    const auto oldest = static_cast<int>(ages.oldest);
    first_ = LastDayForAge(oldest + 1) + 1;
    span_ = static_cast<uint32_t>(LastDayForAge(youngest) - first_ + 1);
  }

  int64_t At(uint64_t record) const { return first_ + Draws(key_, record).Below32(span_); }
  int AgeAt(int64_t day) const { return AgeOn(CivilFromDays(day), today_); }
  int64_t First() const { return first_; }
  int64_t Last() const { return first_ + span_ - 1; }

 private:
  // The last day of birth that makes one `age` or older today. The age falls
  // as the day of birth moves on, so the same day `age` years back is found
  // and moved to the last day that still gives the age.
  int64_t LastDayForAge(int age) const {
    const int year = today_.year - age;
    int64_t day =
        DaysFromCivil({year, today_.month, std::min(today_.day, DaysInMonth(year, today_.month))});
    while (AgeAt(day + 1) >= age) ++day;
    while (AgeAt(day) < age) --day;
    return day;
  }

  uint64_t key_;
  CivilDate today_;
  int64_t first_ = 0;
  uint32_t span_ = 1;
};

// The dates of 121 years (2 MB at most) stay in a core's caches, and nothing that
// follows waits for a date's bytes, only for its fixed size: no fetching ahead.
class BirthDateWriter final : public ValueWriter {
 public:
  BirthDateWriter(const ItemDef& item, const ValueContext& context)
      : birth_(item, context),
        days_(DayTextsFor(context, birth_.First(), birth_.Last(), SeparatedLayout(item.params))) {}

  size_t Longest() const override { return 10; }
  char* Write(uint64_t record, char* at) override { return days_->Write(birth_.At(record), at); }
  TypedValue ValueOf(uint64_t record) override {
    return {TypedValue::Kind::Date, birth_.At(record)};
  }

 private:
  BirthDays birth_;
  std::shared_ptr<const DayTexts> days_;
};

class AgeWriter final : public ValueWriter {
 public:
  AgeWriter(const ItemDef& item, const ValueContext& context) : birth_(item, context) {}

  size_t Longest() const override { return 3; }
  char* Write(uint64_t record, char* at) override {
    return WriteSignedDecimal(at, birth_.AgeAt(birth_.At(record)), 1);
  }
  TypedValue ValueOf(uint64_t record) override {
    return {TypedValue::Kind::Integer, birth_.AgeAt(birth_.At(record))};
  }

 private:
  BirthDays birth_;
};

std::optional<ParamProblem> CheckBirthDates(const ItemDef& item, const ValueContext& context) {
  // Dates are written with years of four digits, from 0001 on.
  if (CivilFromDays(BirthDays(item, context).First()).year >= 1) return std::nullopt;
  const LocalTime now = context.clock->ToLocal(context.runMoment);
  char date[32];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", now.year, now.month, now.day);
  return ParamProblem{ParamProblem::BirthBeforeYearOne, std::string(kMaxAge.key), date};
}

std::unique_ptr<ValueWriter> MakeBirthDateWriter(const ItemDef& item, const ValueContext& context) {
  return std::make_unique<BirthDateWriter>(item, context);
}

std::unique_ptr<ValueWriter> MakeAgeWriter(const ItemDef& item, const ValueContext& context) {
  return std::make_unique<AgeWriter>(item, context);
}

std::optional<ParamProblem> CheckAgeRange(const ParamList& params) {
  const AgeParams ages = AgeParams::Of(params);
  if (ages.youngest <= ages.oldest) return std::nullopt;
  return AboveMax(kMinAge, kMaxAge);
}

std::optional<AgeRange> GroupAgesOf(const ParamList& params) {
  const AgeParams ages = AgeParams::Of(params);
  return AgeRange{ages.youngest, ages.oldest, kMinAge.key, kMaxAge.key};
}

size_t LongestAge(const ItemDef& item) {
  return SignedDecimalLength(AgeParams::Of(item.params).oldest, 1);
}

// Keyed by the ages, which fix the days at the run's moment, and counted at
// the most days those ages can span.
DayTableUse BirthDateTable(const ParamList& params) {
  const AgeParams ages = AgeParams::Of(params);
  const int64_t days = (ages.oldest - ages.youngest + 1) * 366;
  return DayTableUse{ages.youngest, ages.oldest, SeparatedLayout(params),
                     DayTexts::TableBytes(0, days - 1)};
}

constexpr std::array kRows{
    TypeRow{.code = DT_BIRTH_DATE,
            .name = "生年月日",
            .params = kBirthDateParams,
            .summary = "a birth date for an age between min_age and max_age",
            .checkTogether = &CheckAgeRange,
            .makeWriter = &MakeBirthDateWriter,
            .group = GroupKind::Person,
            .groupAges = &GroupAgesOf,
            .checkValues = &CheckBirthDates,
            .dayTable = &BirthDateTable,
            .sizedByValues = true},
    TypeRow{.code = DT_AGE,
            .name = "年齢",
            .params = kAgeParams,
            .summary = "the age in completed years of the birth date",
            .checkTogether = &CheckAgeRange,
            .makeWriter = &MakeAgeWriter,
            .longestNumber = &LongestAge,
            .group = GroupKind::Person,
            .groupAges = &GroupAgesOf,
            .checkValues = &CheckBirthDates,
            .sizedByValues = true},
};

}  // namespace

std::span<const TypeRow> BirthDateRows() {
  return kRows;
}

}  // namespace rowsmith
