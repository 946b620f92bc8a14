/*
 * Turns SIGINT, SIGTERM and SIGHUP into a cancel. A process-wide handler records the first such
 * signal, clears the busy flag the running code watches, and raises the stop request. The
 * constructor resets that shared state before installing the handlers, and the destructor puts
 * back the previous actions. Interrupted and ExitStatus read the recorded signal afterwards. The
 * state lives in globals because the handler can reach nothing else.
 */
#include "cli/cancel_on_interrupt.h"

#include <cerrno>

#include "platform/stop_request.h"

namespace rowsmith {
namespace {

// Points at the constructor's busy flag while an instance lives and is null otherwise, so a signal
// arriving after destruction clears nothing.
std::atomic<std::atomic<int32_t>*> g_busy{nullptr};
std::atomic<int> g_signal{0};  // the first cancelling signal, 0 for none

// Lock-free atomics are required so that the handler's loads and stores are allowed inside a
// signal handler.
static_assert(std::atomic<int32_t>::is_always_lock_free);
static_assert(std::atomic<std::atomic<int32_t>*>::is_always_lock_free);
static_assert(std::atomic<int>::is_always_lock_free);

void OnCancelSignal(int signalNumber) {
  const int interruptedErrno = errno;  // the code it interrupts may be about to read errno
  int none = 0;
  // Only the first signal is kept: a SIGTERM after Ctrl-C leaves the status at 130.
  g_signal.compare_exchange_strong(none, signalNumber);
  if (std::atomic<int32_t>* busy = g_busy.load()) busy->store(0);
  RaiseStopRequest(signalNumber);
  errno = interruptedErrno;
}

}  // namespace

CancelOnInterrupt::CancelOnInterrupt(std::atomic<int32_t>& busy) {
  // The signal and the stop request are reset before the handlers go in, so a signal from an
  // earlier instance does not count as a cancel.
  g_signal.store(0);
  ClearStopRequest();
  g_busy.store(&busy);
  for (size_t i = 0; i < std::size(kSignals); ++i) {
    struct sigaction action {};
    // An ignored SIGPIPE makes a write to a closed pipe fail with EPIPE instead of killing the
    // process.
    action.sa_handler = kSignals[i] == SIGPIPE ? SIG_IGN : OnCancelSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART, so a blocking read waiting for an answer returns with EINTR.
    action.sa_flags = 0;
    sigaction(kSignals[i], &action, &previous_[i]);
  }
}

CancelOnInterrupt::~CancelOnInterrupt() {
  for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &previous_[i], nullptr);
  g_busy.store(nullptr);
}

bool CancelOnInterrupt::Interrupted() const {
  return g_signal.load() != 0;
}

int CancelOnInterrupt::ExitStatus() const {
  const int signalNumber = g_signal.load();
  // For example, SIGTERM (15) gives 143; when no signal was recorded it falls back to SIGINT and
  // reports 130.
  return 128 + (signalNumber != 0 ? signalNumber : SIGINT);
}

}  // namespace rowsmith
