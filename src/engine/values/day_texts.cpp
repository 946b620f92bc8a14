#include "engine/values/day_texts.h"

#include "engine/values/number_text.h"
#include "platform/civil_calendar.h"

namespace rowsmith {

namespace {

char* FormatCivilDate(char* at, CivilDate date, bool separated) {
  WriteDecimalDigits(at, static_cast<uint64_t>(date.year), 4);
  at += 4;
  if (separated) *at++ = '/';
  WriteDecimalDigits(at, static_cast<uint64_t>(date.month), 2);
  at += 2;
  if (separated) *at++ = '/';
  WriteDecimalDigits(at, static_cast<uint64_t>(date.day), 2);
  return at + 2;
}

}  // namespace

char* FormatDate(char* at, int64_t days, bool separated) {
  return FormatCivilDate(at, CivilFromDays(days), separated);
}

DayTexts::DayTexts(int64_t first, int64_t last, bool separated)
    : first_(first), separated_(separated), size_(separated ? 10 : 8) {
  if (last - first >= kMostTabled) return;
  texts_.resize(static_cast<size_t>(last - first + 1) * kEntry);
  // Day by day through the calendar, each date the one before with its day changed but for
  // the first of a month: every record builder makes its own texts, and a reckoning from
  // the day count costs far more.
  CivilDate date = CivilFromDays(first);
  for (size_t entry = 0; entry < texts_.size(); entry += kEntry) {
    char* text = texts_.data() + entry;
    if (entry > 0 && date.day > 1) {
      std::memcpy(text, text - kEntry, kEntry);
      std::memcpy(text + size_ - 2, kDigitPairs.data() + 2 * date.day, 2);
    } else {
      FormatCivilDate(text, date, separated);
    }
    if (++date.day > DaysInMonth(date.year, date.month)) {
      date.day = 1;
      if (++date.month > 12) {
        date.month = 1;
        ++date.year;
      }
    }
  }
}

}  // namespace rowsmith
