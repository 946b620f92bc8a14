/*
 * Reads the kernel's per-process I/O counters from /proc/self/io and returns the number after
 * "wchar: ". It gives nullopt when the file cannot be opened or read, or when that field is
 * missing or does not start with digits.
 */
#include "platform/bytes_written.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <string_view>

namespace rowsmith {

std::optional<uint64_t> BytesWrittenByThisProcess() {
  int fd = ::open("/proc/self/io", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  char buffer[512];
  ssize_t size = ::read(fd, buffer, sizeof buffer);
  ::close(fd);
  // One read of up to 512 bytes is taken as the whole file. An error or an empty read gives
  // nullopt.
  if (size <= 0) return std::nullopt;
  std::string_view text(buffer, static_cast<size_t>(size));
  constexpr std::string_view kKey = "wchar: ";
  size_t at = text.find(kKey);
  if (at == std::string_view::npos) return std::nullopt;
  text.remove_prefix(at + kKey.size());
  uint64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc()) return std::nullopt;
  return value;
}

}  // namespace rowsmith
