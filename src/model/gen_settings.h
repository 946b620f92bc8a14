#pragma once
#include <atomic>
#include <cstdint>
#include <string>

#include "model/gen_type.h"

namespace rowsmith {

// The parameters of the next run, owned by the window. A run never reads this
// directly: it works on a Setup snapshot and shares only the busy flag.
struct GenSettings {
  int64_t nRecordCount = 0;
  int64_t nItemCount = 0;
  std::string szOutPath;  // code page 932, as the last run completed it
  int nGenType = GEN_CSV_EASY;
  // 1 while a run is in progress; clearing it asks the run to stop.
  std::atomic<int32_t> bBusy{0};
};

}  // namespace rowsmith
