// Loaded with LD_PRELOAD by the write-fault tests: makes the writes, fsync,
// close and chmod of chosen files fail as a full or broken disk would.
//   ROWSMITH_FAULT_PATH  part of the path of the files it touches
//   ROWSMITH_FAULT       short:K   every write takes at most K bytes
//                        eintr:N   every Nth write fails with EINTR, having written nothing
//                        enospc:N  after N bytes in all, a write takes what fits, then ENOSPC
//                        eio:N     the same with EIO
//                        close     close fails with EIO (the descriptor is closed all the same)
//                        fsync     fsync fails with EIO
//                        chmod     chmod fails with EPERM
// The counts start again whenever either variable changes.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

namespace {

struct Fault {
  std::string kind;
  unsigned long long amount = 0;
};

std::mutex g_mutex;
std::string g_seen;  // the variables the counts belong to
unsigned long long g_calls = 0;
unsigned long long g_bytes = 0;

// The fault for a file at `path`, if it is one of those chosen; resets the
// counts when the variables changed. Call with g_mutex held.
bool FaultFor(const std::string& path, Fault& fault) {
  const char* part = std::getenv("ROWSMITH_FAULT_PATH");
  const char* spec = std::getenv("ROWSMITH_FAULT");
  if (part == nullptr || spec == nullptr || *part == '\0') return false;
  std::string seen = std::string(part) + '\n' + spec;
  if (seen != g_seen) {
    g_seen = seen;
    g_calls = g_bytes = 0;
  }
  if (path.find(part) == std::string::npos) return false;
  std::string text(spec);
  size_t colon = text.find(':');
  fault.kind = text.substr(0, colon);
  fault.amount =
      colon == std::string::npos ? 0 : std::strtoull(text.c_str() + colon + 1, nullptr, 10);
  return true;
}

std::string PathOf(int fd) {
  char link[64];
  char target[4096];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  ssize_t n = ::readlink(link, target, sizeof target - 1);
  return n > 0 ? std::string(target, static_cast<size_t>(n)) : std::string();
}

ssize_t RealWrite(int fd, const void* data, size_t size) {
  return ::syscall(SYS_write, fd, data, size);
}

int Fail(int error) {
  errno = error;
  return -1;
}

}  // namespace

extern "C" ssize_t write(int fd, const void* data, size_t size) {
  std::string path = fd > 2 ? PathOf(fd) : std::string();
  std::lock_guard lock(g_mutex);
  Fault fault;
  if (!FaultFor(path, fault)) return RealWrite(fd, data, size);
  ++g_calls;
  if (fault.kind == "short") {
    size = std::min<size_t>(size, fault.amount);
  } else if (fault.kind == "eintr") {
    if (g_calls % fault.amount == 0) return Fail(EINTR);
  } else if (fault.kind == "enospc" || fault.kind == "eio") {
    const unsigned long long room = fault.amount > g_bytes ? fault.amount - g_bytes : 0;
    if (room == 0) return Fail(fault.kind == "eio" ? EIO : ENOSPC);
    size = std::min<size_t>(size, room);
  }
  ssize_t written = RealWrite(fd, data, size);
  if (written > 0) g_bytes += static_cast<unsigned long long>(written);
  return written;
}

extern "C" int close(int fd) {
  std::string path = fd > 2 ? PathOf(fd) : std::string();
  int result = static_cast<int>(::syscall(SYS_close, fd));
  std::lock_guard lock(g_mutex);
  Fault fault;
  if (result == 0 && FaultFor(path, fault) && fault.kind == "close") return Fail(EIO);
  return result;
}

extern "C" int fsync(int fd) {
  std::string path = PathOf(fd);
  {
    std::lock_guard lock(g_mutex);
    Fault fault;
    if (FaultFor(path, fault) && fault.kind == "fsync") return Fail(EIO);
  }
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

extern "C" int chmod(const char* path, mode_t mode) {
  {
    std::lock_guard lock(g_mutex);
    Fault fault;
    if (FaultFor(path, fault) && fault.kind == "chmod") return Fail(EPERM);
  }
  return static_cast<int>(::syscall(SYS_fchmodat, AT_FDCWD, path, mode));
}
