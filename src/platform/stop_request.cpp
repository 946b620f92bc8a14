#include "platform/stop_request.h"

#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>

namespace rowsmith {
namespace {

std::atomic<int> g_stopRequests{0};
std::atomic<pid_t> g_callingThread{0};  // kernel thread id; 0 when no call is marked
// Eventfds for the first and for a repeated request; -1 until made.
std::atomic<int> g_wakeFds[2] = {-1, -1};

static_assert(std::atomic<int>::is_always_lock_free);
static_assert(std::atomic<pid_t>::is_always_lock_free);

void Wake(int index) {
  const int fd = g_wakeFds[index].load();
  if (fd < 0) return;
  const uint64_t one = 1;
  const ssize_t written = ::write(fd, &one, sizeof one);
  (void)written;  // a full counter is readable already
}

void Drain(int index) {
  const int fd = g_wakeFds[index].load();
  uint64_t count = 0;
  if (fd >= 0) {
    const ssize_t read = ::read(fd, &count, sizeof count);
    (void)read;  // EAGAIN: nothing was raised
  }
}

bool MakeWakeFds() {
  for (std::atomic<int>& fd : g_wakeFds) fd.store(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
  // A request raised before they existed wakes them now.
  const int requests = g_stopRequests.load();
  if (requests >= 1) Wake(0);
  if (requests >= 2) Wake(1);
  return true;
}

}  // namespace

void RaiseStopRequest(int signalNumber) {
  const int requests = g_stopRequests.fetch_add(1) + 1;
  Wake(0);
  if (requests >= 2) Wake(1);
  const pid_t thread = g_callingThread.load();
  // A thread id, unlike a pthread_t, stays harmless to signal after its thread
  // has ended: tgkill reaches only threads of this process.
  if (thread != 0 && thread != ::gettid()) ::tgkill(::getpid(), thread, signalNumber);
}

bool StopRequested() {
  return g_stopRequests.load() >= 1;
}

bool StopRepeated() {
  return g_stopRequests.load() >= 2;
}

void ClearStopRequest() {
  g_stopRequests.store(0);
  Drain(0);
  Drain(1);
}

int StopWakeFd(bool repeated) {
  static const bool made = MakeWakeFds();
  (void)made;
  return g_wakeFds[repeated ? 1 : 0].load();
}

InterruptibleCall::InterruptibleCall() {
  g_callingThread.store(::gettid());
}

InterruptibleCall::~InterruptibleCall() {
  g_callingThread.store(0);
}

}  // namespace rowsmith
