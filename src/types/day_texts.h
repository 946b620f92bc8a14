#pragma once
// Dates as YYYY/MM/DD or YYYYMMDD, the layouts of the date types of the
// seventeen, for the types that write a day.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <vector>

#include "types/value_writer.h"

namespace rowsmith {

// Writes the date of `days` (from 1970-01-01) and returns the end.
char* FormatDate(char* at, int64_t days, bool separated);

// The dates of a range of days, made once when the range is not too long, so
// that a date costs one copy instead of a calendar reckoning. Read-only once
// made: one table serves every thread.
class DayTexts {
 public:
  // Bytes a date may touch at the place it is written: within a writer's slack.
  static constexpr size_t kEntry = 16;
  static_assert(kEntry <= ValueWriter::kSlack);

  // Without `tabled` every date is reckoned as it is written.
  DayTexts(int64_t first, int64_t last, bool separated, bool tabled = true);

  // The bytes the table of days first..last holds: 0 when the range is too
  // long to be tabled.
  static size_t TableBytes(int64_t first, int64_t last);

  // Room for kEntry bytes at `at`.
  char* Write(int64_t day, char* at) const {
    if (texts_.empty()) return FormatDate(at, day, separated_);
    std::memcpy(at, texts_.data() + static_cast<size_t>(day - first_) * kEntry, kEntry);
    return at + size_;
  }

  // Asks for the text of `day` ahead of its Write.
  void Prefetch(int64_t day) const {
    if (!texts_.empty())
      __builtin_prefetch(texts_.data() + static_cast<size_t>(day - first_) * kEntry);
  }

 private:
  static constexpr int64_t kMostTabled = 100000;  // 270 years, 1.6 MB

  int64_t first_;
  bool separated_;
  size_t size_;
  std::vector<char> texts_;  // kEntry bytes a day
};

// The day tables of one run: one for each range and layout, made by the first
// record builder that asks and shared read-only by all of them, whatever the
// number of items and threads.
class DayTextTables {
 public:
  // Without `tabled` (a preview of a few records) no table is made at all.
  explicit DayTextTables(bool tabled = true) : tabled_(tabled) {}

  std::shared_ptr<const DayTexts> Get(int64_t first, int64_t last, bool separated);

  // The bytes of the tables made so far.
  size_t BytesHeld() const;

 private:
  const bool tabled_;
  mutable std::mutex mutex_;
  std::map<std::tuple<int64_t, int64_t, bool>, std::shared_ptr<const DayTexts>> tables_;
  size_t bytes_ = 0;
};

// The day texts of first..last for a writer: the run's shared table, or one of
// the writer's own when the context has no tables (a writer made on its own).
std::shared_ptr<const DayTexts> DayTextsFor(const ValueContext& context, int64_t first,
                                            int64_t last, bool separated);

}  // namespace rowsmith
