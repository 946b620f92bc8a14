#include "platform/stoppable_write.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/stop_request.h"

namespace rowsmith {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Without a wake descriptor a stop is still noticed this often.
constexpr int kWakeFallbackMs = 100;

// True once the descriptor may take more (or has an error for the write to
// report); false when the write is to give up on a stop.
bool AwaitRoom(int fd, bool begun, SteadyClock::time_point lastProgress,
               std::chrono::milliseconds patience) {
  for (;;) {
    const bool stopped = StopRequested();
    int timeoutMs = -1;
    if (stopped) {
      if (!begun || StopRepeated()) return false;
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(lastProgress + patience -
                                                                     SteadyClock::now());
      if (left.count() <= 0) return false;  // the reader has stopped taking data
      timeoutMs = static_cast<int>(std::min<int64_t>(left.count(), INT32_MAX));
    }
    pollfd fds[2] = {{fd, POLLOUT, 0}, {StopWakeFd(stopped), POLLIN, 0}};
    const nfds_t count = fds[1].fd >= 0 ? 2 : 1;
    if (count == 1 && (timeoutMs < 0 || timeoutMs > kWakeFallbackMs)) timeoutMs = kWakeFallbackMs;
    const int ready = ::poll(fds, count, timeoutMs);
    if (ready < 0 && errno != EINTR) return true;  // the write itself reports what is wrong
    if (ready > 0 && fds[0].revents != 0) return true;
    // A stop, a signal or the end of the patience: look again.
  }
}

}  // namespace

bool WriteUntilStopped(int fd, const char* data, size_t size, uint64_t& taken,
                       std::chrono::milliseconds patience) {
  if (StopRequested()) {  // not begun: the stream ends where the last write ended
    errno = EINTR;
    return false;
  }
  bool begun = false;
  auto lastProgress = SteadyClock::now();
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n > 0) {
      taken += static_cast<uint64_t>(n);
      data += n;
      size -= static_cast<size_t>(n);
      begun = true;
      lastProgress = SteadyClock::now();
      continue;
    }
    if (n == 0) {  // no progress and no error: never loop forever
      errno = EIO;
      return false;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
    if (!AwaitRoom(fd, begun, lastProgress, patience)) {
      errno = EINTR;
      return false;
    }
  }
  return true;
}

}  // namespace rowsmith
