#include "platform/stop_request.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>

namespace rowsmith {
namespace {

std::atomic<bool> g_stopRequested{false};
std::atomic<pid_t> g_callingThread{0};  // kernel thread id; 0 when no call is marked

static_assert(std::atomic<bool>::is_always_lock_free);
static_assert(std::atomic<pid_t>::is_always_lock_free);

}  // namespace

void RaiseStopRequest(int signalNumber) {
  g_stopRequested.store(true);
  const pid_t thread = g_callingThread.load();
  // A thread id, unlike a pthread_t, stays harmless to signal after its thread
  // has ended: tgkill reaches only threads of this process.
  if (thread != 0 && thread != ::gettid()) ::tgkill(::getpid(), thread, signalNumber);
}

bool StopRequested() {
  return g_stopRequested.load();
}

void ClearStopRequest() {
  g_stopRequested.store(false);
}

InterruptibleCall::InterruptibleCall() {
  g_callingThread.store(::gettid());
}

InterruptibleCall::~InterruptibleCall() {
  g_callingThread.store(0);
}

}  // namespace rowsmith
