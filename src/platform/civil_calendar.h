/*
 * Converts between calendar dates and signed day counts from 1970-01-01 with integer arithmetic
 * only, so both directions are constexpr and work before 1970. DaysFromCivil does not check its
 * fields; IsLeapYear and DaysInMonth let a caller check a date first.
 */
#pragma once
// The proleptic Gregorian calendar as day and second counts from 1970-01-01,
// for dates and times that are values rather than readings of the clock.
#include <cstdint>

namespace rowsmith {

struct CivilDate {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
};

// Days from 1970-01-01 (negative before it).
constexpr int64_t DaysFromCivil(CivilDate date) {
  // Years are counted from March so that the leap day falls last, and January and February belong
  // to the year before. Trace for 1970-01-01: y 1969, era 4, yearOfEra 369, monthIndex 10,
  // dayOfYear 306, dayOfEra 135080, so 584388 + 135080 - 719468 = 0.
  const int64_t y = date.year - (date.month <= 2 ? 1 : 0);
  // Floors the division for negative years, so that every era of 400 years (146097 days) starts on
  // a multiple of 400.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yearOfEra = y - era * 400;
  const int64_t monthIndex = date.month > 2 ? date.month - 3 : date.month + 9;
  const int64_t dayOfYear = (153 * monthIndex + 2) / 5 + date.day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

constexpr CivilDate CivilFromDays(int64_t days) {
  // 719468 is the offset that DaysFromCivil subtracts, so a count of 0 lands on 1970-01-01 again.
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t dayOfEra = days - era * 146097;
  const int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

constexpr bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

constexpr int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // month must be 1..12, because kDays is indexed without a check.
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

inline constexpr int64_t kSecondsPerDay = 86400;

}  // namespace rowsmith
