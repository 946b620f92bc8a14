#pragma once
// Progress and cancellation, record by record: position p goes to the host
// when record p * (records / 100) of the records being written is done, and
// the busy flag is read after every record (or every chunk of records).
#include <atomic>
#include <cstdint>

#include "engine/run_host.h"

namespace rowsmith {

class RecordLoop {
 public:
  RecordLoop(int64_t records, const std::atomic<int32_t>& busy, RunHost& host)
      : step_(records / 100), nextProgressRecord_(step_), busy_(busy), host_(host) {}

  // After record `record` (1-based, in order) is complete; false when the run
  // has been asked to stop.
  bool AfterRecord(int64_t record) {
    if (record == nextProgressRecord_) SendProgress();
    return StillWanted();
  }

  // After the first `records` records are complete, when they are done a chunk
  // at a time: every position passed is sent, in order.
  bool AfterRecords(int64_t records) {
    while (step_ > 0 && records >= nextProgressRecord_) SendProgress();
    return StillWanted();
  }

 private:
  bool StillWanted() const { return busy_.load(std::memory_order_relaxed) != 0; }

  void SendProgress() {
    host_.SetProgressPos(static_cast<int>(position_));
    ++position_;
    nextProgressRecord_ += step_;
  }

  const int64_t step_;
  int64_t position_ = 1;
  int64_t nextProgressRecord_;
  const std::atomic<int32_t>& busy_;
  RunHost& host_;
};

}  // namespace rowsmith
