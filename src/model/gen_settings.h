#pragma once
#include <atomic>
#include <cstdint>
#include <string>

#include "model/setup.h"
#include "platform/count_text.h"

namespace rowsmith {

// The window's state: the one set-up it edits, which a run (as a copy taken at
// its start), the preview and a save all take, and the busy flag, the only
// thing a run shares with the window.
struct GenSettings {
  Setup setup;
  std::string szOutPath;  // code page 932, as the last run completed it
  // 1 while a run is in progress; clearing it asks the run to stop.
  std::atomic<int32_t> bBusy{0};

  // The counts of the set-up's texts, as the size estimate and the
  // item-number list read them.
  int64_t nRecordCount() const { return ParseCount(setup.recordCountText); }
  int64_t nItemCount() const { return ParseCount(setup.itemCountText); }
};

}  // namespace rowsmith
