#include "engine/values/day_texts.h"

#include "engine/values/number_text.h"
#include "platform/civil_calendar.h"

namespace rowsmith {

char* FormatDate(char* at, int64_t days, bool separated) {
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

DayTexts::DayTexts(int64_t first, int64_t last, bool separated)
    : first_(first), separated_(separated), size_(separated ? 10 : 8) {
  if (last - first >= kMostTabled) return;
  texts_.resize(static_cast<size_t>(last - first + 1) * kEntry);
  for (int64_t day = first; day <= last; ++day) {
    FormatDate(texts_.data() + static_cast<size_t>(day - first) * kEntry, day, separated);
  }
}

}  // namespace rowsmith
