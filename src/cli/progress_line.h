#pragma once
// The one-line progress bar drawn on a terminal during a run.
#include <string>

#include "engine/progress_meter.h"

namespace rowsmith {

// " 45% [#############.................]   12.3 MB/s  0:12 left" (MB = 10^6 bytes).
// With `columns` (the terminal's width) the line stays shorter than that, so it
// never wraps: the bar narrows, then the rate, the time left and the bar go in
// turn, down to the percentage alone, or nothing. 0: no limit.
std::string FormatProgressLine(const ProgressSample& sample, int columns = 0);

}  // namespace rowsmith
