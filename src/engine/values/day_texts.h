#pragma once
// Dates as YYYY/MM/DD or YYYYMMDD, the layouts of the date types of the
// seventeen, for the types that write a day.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/values/value_writer.h"

namespace rowsmith {

// Writes the date of `days` (from 1970-01-01) and returns the end.
char* FormatDate(char* at, int64_t days, bool separated);

// The dates of a range of days, made once when the range is not too long, so
// that a date costs one copy instead of a calendar reckoning.
class DayTexts {
 public:
  // Bytes a date may touch at the place it is written: within a writer's slack.
  static constexpr size_t kEntry = 16;
  static_assert(kEntry <= ValueWriter::kSlack);

  DayTexts(int64_t first, int64_t last, bool separated);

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

}  // namespace rowsmith
