#pragma once
// The one-line progress bar drawn on a terminal during a run.
#include <string>

#include "engine/progress_meter.h"

namespace rowsmith {

// " 45% [#############.................]   12.3 MB/s  0:12 left" (MB = 10^6 bytes).
std::string FormatProgressLine(const ProgressSample& sample);

}  // namespace rowsmith
