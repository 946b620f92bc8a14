#pragma once
// Writing to a descriptor in non-blocking mode (a pipe, a FIFO, a terminal),
// waiting for room in poll() beside the stop request's wake descriptor, so
// that a stop ends every wait, including one that starts after the stop.
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace rowsmith {

// Writes all `size` bytes to the non-blocking `fd`, adding what the system
// takes to `taken`. After a stop request nothing more is started; a write
// that has already put out part of its bytes goes on to its end while the
// reader takes some within `patience`, so that the stream still ends where
// the write ends, and gives up on a second request. False with errno EINTR
// when a stop ended it, with the write's own errno on an error.
bool WriteUntilStopped(int fd, const char* data, size_t size, uint64_t& taken,
                       std::chrono::milliseconds patience);

}  // namespace rowsmith
