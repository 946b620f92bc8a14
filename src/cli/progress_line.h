#pragma once
// The one-line progress bar drawn on a terminal during a run.
#include <cstdint>
#include <optional>
#include <string>

namespace rowsmith {

struct ProgressSample {
  int percent = 0;                       // the run's position, 0..100 (more is shown as 100)
  double elapsedSeconds = 0;             // since the output was opened
  std::optional<uint64_t> bytesWritten;  // since then; unknown on systems that do not count
};

// " 45% [#############.................]   12.3 MB/s  0:12 left" (MB = 10^6 bytes).
std::string FormatProgressLine(const ProgressSample& sample);

}  // namespace rowsmith
