#pragma once
// Ctrl-C does what the cancel button does: the run stops after the record in
// progress, so the file keeps whole records only. SIGTERM and SIGHUP (a closed
// terminal, a stopping service) are a cancel too. A reader that goes away is a
// write error, not a signal that kills the command mid-record.
#include <atomic>
#include <csignal>
#include <cstdint>
#include <iterator>

namespace rowsmith {

// While alive, SIGINT, SIGTERM and SIGHUP clear `busy`, raise the stop request
// that ends a blocked open or write, and are remembered; SIGPIPE is ignored.
// The handler only stores to lock-free atomics and signals a thread; it is
// installed without SA_RESTART so that a question waiting for its answer is
// interrupted too. One instance at a time.
class CancelOnInterrupt {
 public:
  explicit CancelOnInterrupt(std::atomic<int32_t>& busy);
  ~CancelOnInterrupt();
  CancelOnInterrupt(const CancelOnInterrupt&) = delete;
  CancelOnInterrupt& operator=(const CancelOnInterrupt&) = delete;

  bool Interrupted() const;
  // 128 + the signal that cancelled, as a shell reports it (130 for Ctrl-C).
  int ExitStatus() const;

 private:
  static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};
  struct sigaction previous_[std::size(kSignals)]{};
};

}  // namespace rowsmith
