#pragma once
// The clock a worker's records read: it stands at the moment given to the
// chunk being built, so that the run, handing out moments in record order,
// keeps times from running backwards along the output whichever thread
// builds which chunk, and whenever each gets to it.
#include <cstdint>

#include "platform/clock.h"

namespace rowsmith {

class ChunkClock final : public Clock {
 public:
  explicit ChunkClock(const Clock& run) : run_(run) {}

  void StandAt(int64_t seconds) { seconds_ = seconds; }

  int64_t NowSeconds() const override { return seconds_; }
  LocalTime ToLocal(int64_t seconds) const override { return run_.ToLocal(seconds); }

 private:
  const Clock& run_;
  int64_t seconds_ = 0;
};

}  // namespace rowsmith
