/*
 * Turns a run's raw measurements into the figures shown and paces how often they are taken. Start
 * fixes the range, record count, start time and byte count and clears the last sample, so Due is
 * true at once; each Sample then marks its time, and FiguresOf derives the rate and time left from
 * it.
 */
#include "engine/progress_meter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace rowsmith {

ProgressFigures FiguresOf(const ProgressSample& sample) {
  ProgressFigures figures;
  figures.percent = std::clamp(sample.percent, 0, 100);
  figures.recordsWritten = sample.recordsWritten;
  if (sample.bytesWritten && sample.elapsedSeconds > 0) {
    figures.megabytesPerSecond =
        static_cast<double>(*sample.bytesWritten) / 1e6 / sample.elapsedSeconds;
  }
  if (figures.percent > 0) {
    // Time left scales the elapsed time by the share still to go: 30 s at 25 % gives 30 * 75 / 25
    // = 90 s.
    figures.secondsLeft = sample.elapsedSeconds * (100 - figures.percent) / figures.percent;
  }
  return figures;
}

std::string FormatDuration(double seconds) {
  // Negative input counts as 0 and fractions round up, so 3599.2 s shows as 1:00:00.
  const auto total = static_cast<long long>(std::ceil(std::max(0.0, seconds)));
  char text[32];
  if (total >= 3600) {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", total / 3600, total / 60 % 60,
                  total % 60);
  } else {
    std::snprintf(text, sizeof text, "%lld:%02lld", total / 60, total % 60);
  }
  return text;
}

int64_t RecordsAtPosition(int64_t records, int position) {
  if (records <= 0 || position <= 0) return 0;
  // Fewer than 100 records give a step of 0 and so 0; with 250 records, position 3 gives 3 * 2 =
  // 6.
  return std::min(records, static_cast<int64_t>(position) * (records / 100));
}

void ProgressMeter::Start(int low, int high, int64_t records, Clock::time_point now,
                          std::optional<uint64_t> bytes) {
  low_ = low;
  high_ = high;
  records_ = records;
  start_ = now;
  lastSample_.reset();
  startBytes_ = bytes;
}

bool ProgressMeter::Due(Clock::time_point now) const {
  return !lastSample_ || now - *lastSample_ >= kInterval;
}

ProgressSample ProgressMeter::Sample(int position, Clock::time_point now,
                                     std::optional<uint64_t> bytes) {
  lastSample_ = now;
  ProgressSample sample;
  // The max keeps a range whose high equals its low from dividing by zero.
  sample.percent = (position - low_) * 100 / std::max(1, high_ - low_);
  sample.elapsedSeconds = std::chrono::duration<double>(now - start_).count();
  if (bytes && startBytes_ && *bytes >= *startBytes_) sample.bytesWritten = *bytes - *startBytes_;
  sample.recordsWritten = RecordsAtPosition(records_, position - low_);
  return sample;
}

}  // namespace rowsmith
