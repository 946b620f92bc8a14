#pragma once
// Ctrl-C does what the cancel button does: the run stops after the record in
// progress, so the file keeps whole records only.
#include <atomic>
#include <csignal>
#include <cstdint>

namespace rowsmith {

// While alive, SIGINT clears `busy` and is remembered. The handler only stores
// to lock-free atomics; it is installed without SA_RESTART so that a question
// waiting for its answer is interrupted too. One instance at a time.
class CancelOnInterrupt {
 public:
  explicit CancelOnInterrupt(std::atomic<int32_t>& busy);
  ~CancelOnInterrupt();
  CancelOnInterrupt(const CancelOnInterrupt&) = delete;
  CancelOnInterrupt& operator=(const CancelOnInterrupt&) = delete;

  bool Interrupted() const;

 private:
  struct sigaction previous_ {};
};

}  // namespace rowsmith
