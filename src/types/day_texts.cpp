/*
 * Turns day numbers since 1970 into date text and builds, for a range of days, a table of 16-byte
 * entries filled by stepping through the calendar instead of converting each day. DayTextTables
 * caches one table per (first, last, separated) behind a mutex, so all writers that ask for the
 * same range share one read-only table. DayTextsFor uses that cache when the context has one, and
 * otherwise builds a table for the writer alone.
 */
#include "types/day_texts.h"

#include "platform/civil_calendar.h"
#include "types/number_text.h"

namespace rowsmith {

namespace {

// It writes 4, 2 and 2 digits with optional slashes, 10 or 8 characters in all, and returns the
// end of the text.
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

size_t DayTexts::TableBytes(int64_t first, int64_t last) {
  // For example, first 0 and last 30 give 31 × 16 = 496 bytes. A range of kMostTabled days or more
  // gives 0, and no table is built.
  return last - first >= kMostTabled ? 0 : static_cast<size_t>(last - first + 1) * kEntry;
}

DayTexts::DayTexts(int64_t first, int64_t last, bool separated, bool tabled)
    : first_(first), separated_(separated), size_(separated ? 10 : 8) {
  if (!tabled) return;
  // When TableBytes is 0, the loop does not run and texts_ stays empty, so Write formats each date
  // instead.
  texts_.resize(TableBytes(first, last));
  // Day by day through the calendar, each date the one before with its day changed but for
  // the first of a month: a reckoning from the day count costs far more.
  CivilDate date = CivilFromDays(first);
  for (size_t entry = 0; entry < texts_.size(); entry += kEntry) {
    char* text = texts_.data() + entry;
    // The day digits end both layouts, so after 2000-01-01 the entry for the 2nd copies that text
    // and replaces its last two characters with "02". The 1st of each month is formatted in full,
    // since its month or year changed.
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

std::shared_ptr<const DayTexts> DayTextTables::Get(int64_t first, int64_t last, bool separated) {
  std::lock_guard lock(mutex_);
  // operator[] inserts an empty pointer on the first lookup. It is filled under the same lock, so
  // each key is built once and later callers share it.
  std::shared_ptr<const DayTexts>& table = tables_[{first, last, separated}];
  if (!table) {
    table = std::make_shared<const DayTexts>(first, last, separated, tabled_);
    // When tables are off, DayTexts holds no table, so nothing is counted.
    if (tabled_) bytes_ += DayTexts::TableBytes(first, last);
  }
  return table;
}

size_t DayTextTables::BytesHeld() const {
  std::lock_guard lock(mutex_);
  return bytes_;
}

std::shared_ptr<const DayTexts> DayTextsFor(const ValueContext& context, int64_t first,
                                            int64_t last, bool separated) {
  if (context.dayTexts) return context.dayTexts->Get(first, last, separated);
  // The default tabled argument is true, so a writer's own table is built whenever the range is
  // short enough.
  return std::make_shared<const DayTexts>(first, last, separated);
}

}  // namespace rowsmith
