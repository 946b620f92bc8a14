#pragma once
// The figures shown while a run goes: percent, records written, rate and time
// left. The window's progress bar and rowsmith-batch's progress line both take
// them from here, at the same pace.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace rowsmith {

// One moment of a run, as measured.
struct ProgressSample {
  int percent = 0;                       // the run's position, 0..100 (more is shown as 100)
  double elapsedSeconds = 0;             // since the output was opened
  std::optional<uint64_t> bytesWritten;  // since then; unknown on systems that do not count
  int64_t recordsWritten = 0;            // whole records done; 0 when the count is unknown
};

// What a sample tells the user.
struct ProgressFigures {
  int percent = 0;                           // 0..100
  int64_t recordsWritten = 0;                // as sampled
  std::optional<double> megabytesPerSecond;  // MB = 10^6 bytes; unknown without a byte count
  std::optional<double> secondsLeft;         // unknown at 0 %
};

ProgressFigures FiguresOf(const ProgressSample& sample);

// "0:12", "59:24", "1:00:00": whole seconds rounded up.
std::string FormatDuration(double seconds);

// The records done when the run reports `position` of a range starting at 0:
// the run reports position p once record p * (records / 100) is complete.
int64_t RecordsAtPosition(int64_t records, int position);

// Follows one run's progress range, and paces the figures at most ten a second.
class ProgressMeter {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kInterval = std::chrono::milliseconds(100);

  // The run set its range; `records` is its record count (0 when unknown) and
  // `bytes` the process's write count now.
  void Start(int low, int high, int64_t records, Clock::time_point now,
             std::optional<uint64_t> bytes);
  int Low() const { return low_; }
  // True for the first sample after Start, then once an interval has passed.
  bool Due(Clock::time_point now) const;
  // The sample at `position`; it counts as shown for the pacing.
  ProgressSample Sample(int position, Clock::time_point now, std::optional<uint64_t> bytes);

 private:
  int low_ = 0;
  int high_ = 100;
  int64_t records_ = 0;
  Clock::time_point start_;
  std::optional<Clock::time_point> lastSample_;
  std::optional<uint64_t> startBytes_;
};

}  // namespace rowsmith
