// 生年月日 and 年齢: a birth date of the group's person, uniform over the days
// that give an age between min_age and max_age at the run's moment, and the age
// that goes with it. Items of one group with other ages are refused by the
// run's checks, so that each group has one birth date.
#include <algorithm>
#include <cstdio>

#include "types/day_texts.h"
#include "types/families.h"
#include "types/group_draws.h"
#include "types/number_text.h"
#include "model/param_values.h"
#include "platform/civil_calendar.h"

namespace rowsmith {
namespace {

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
    const ParamValues values(item.nTypeNo, item.params);
    const auto youngest = static_cast<int>(values.Integer("min_age"));
    const auto oldest = static_cast<int>(values.Integer("max_age"));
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
        days_(DayTextsFor(context, birth_.First(), birth_.Last(),
                          ParamValues(item.nTypeNo, item.params).Text("layout") == "YYYY/MM/DD")) {}

  size_t Longest() const override { return 10; }
  char* Write(uint64_t record, char* at) override { return days_->Write(birth_.At(record), at); }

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

 private:
  BirthDays birth_;
};

}  // namespace

std::optional<ParamProblem> CheckBirthDates(const ItemDef& item, const ValueContext& context) {
  // Dates are written with years of four digits, from 0001 on.
  if (CivilFromDays(BirthDays(item, context).First()).year >= 1) return std::nullopt;
  const LocalTime now = context.clock->ToLocal(context.runMoment);
  char date[32];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", now.year, now.month, now.day);
  return ParamProblem{ParamProblem::BirthBeforeYearOne, "max_age", date};
}

std::unique_ptr<ValueWriter> MakeBirthDateWriter(const ItemDef& item, const ValueContext& context) {
  return std::make_unique<BirthDateWriter>(item, context);
}

std::unique_ptr<ValueWriter> MakeAgeWriter(const ItemDef& item, const ValueContext& context) {
  return std::make_unique<AgeWriter>(item, context);
}

}  // namespace rowsmith
