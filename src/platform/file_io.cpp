#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <utility>

#include "platform/stop_request.h"
#include "platform/stoppable_write.h"

namespace rowsmith {
namespace {

// Runs `call` until it is not interrupted, or until it is interrupted after a
// stop was requested; returns its last result, with errno as it left it.
template <class Call>
auto Uninterrupted(Call call) {
  InterruptibleCall marked;
  for (;;) {
    auto result = call();
    if (result >= 0 || errno != EINTR || StopRequested()) return result;
  }
}

int OpenUninterrupted(const std::string& nativePath, int flags) {
  return Uninterrupted([&] { return ::open(nativePath.c_str(), flags, 0666); });
}

}  // namespace

OutputFile::~OutputFile() {
  if (fd_ >= 0) ::close(fd_);
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      nonBlocking_(other.nonBlocking_),
      stopPatience_(other.stopPatience_),
      error_(other.error_),
      bytesTaken_(std::exchange(other.bytesTaken_, 0)) {}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    nonBlocking_ = other.nonBlocking_;
    stopPatience_ = other.stopPatience_;
    error_ = other.error_;
    bytesTaken_ = std::exchange(other.bytesTaken_, 0);
  }
  return *this;
}

bool OutputFile::Failed() {
  error_ = errno;
  return false;
}

bool OutputFile::OpenForWrite(const std::string& nativePath) {
  if (fd_ >= 0) Close();
  fd_ = OpenUninterrupted(nativePath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC);
  if (fd_ < 0) return Failed();
  AvoidBlocking(true);
  return true;
}

bool OutputFile::CreateNewForWrite(const std::string& nativePath) {
  if (fd_ >= 0) Close();
  fd_ = OpenUninterrupted(nativePath, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC);
  return fd_ >= 0 || Failed();
}

bool OutputFile::OpenStandardOutput() {
  if (fd_ >= 0) Close();
  fd_ = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
  if (fd_ < 0) return Failed();
  AvoidBlocking(false);
  return true;
}

void OutputFile::AvoidBlocking(bool descriptionIsOwn) {
  nonBlocking_ = false;
  struct stat st {};
  // A regular file's writes never wait for long: they keep their plain path.
  if (::fstat(fd_, &st) != 0 || S_ISREG(st.st_mode)) return;
  if (descriptionIsOwn) {
    const int flags = ::fcntl(fd_, F_GETFL);
    nonBlocking_ = flags >= 0 && ::fcntl(fd_, F_SETFL, flags | O_NONBLOCK) == 0;
    return;
  }
  // The flag on a shared description would reach the shell and every other
  // process writing there: reopen the same pipe or terminal as our own.
  const std::string ownPath = "/proc/self/fd/" + std::to_string(fd_);
  const int own = ::open(ownPath.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (own < 0) return;  // a socket, or no /proc: writes block as they always did
  ::close(std::exchange(fd_, own));
  nonBlocking_ = true;
}

bool OutputFile::WriteAll(const void* data, size_t size) {
  if (fd_ < 0) return false;
  if (nonBlocking_) {
    return WriteUntilStopped(fd_, static_cast<const char*>(data), size, bytesTaken_,
                             stopPatience_) ||
           Failed();
  }
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = Uninterrupted([&] { return ::write(fd_, p, size); });
    if (n < 0) return Failed();
    if (n == 0) {  // no progress and no error: never loop forever
      errno = EIO;
      return Failed();
    }
    bytesTaken_ += static_cast<uint64_t>(n);
    p += n;
    size -= static_cast<size_t>(n);
    // A signal cuts a write to a pipe short; after a stop, do not wait for the rest.
    if (size > 0 && StopRequested()) {
      errno = EINTR;
      return Failed();
    }
  }
  return true;
}

void OutputFile::CutTo(uint64_t size) {
  struct stat st {};
  if (fd_ < 0 || ::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) return;
  if (static_cast<uint64_t>(st.st_size) <= size) return;
  // Nothing better can be done if this fails too: the write error is reported anyway.
  if (Uninterrupted([&] { return ::ftruncate(fd_, static_cast<off_t>(size)); }) == 0) {
    bytesTaken_ = size;
  }
}

bool OutputFile::Sync() {
  if (fd_ < 0) return false;
  return Uninterrupted([&] { return ::fsync(fd_); }) == 0 || Failed();
}

bool OutputFile::IsStillAt(const std::string& nativePath) const {
  struct stat open {};
  struct stat named {};
  if (fd_ < 0 || ::fstat(fd_, &open) != 0 || ::stat(nativePath.c_str(), &named) != 0) return false;
  return open.st_nlink > 0 && open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

bool OutputFile::Close() {
  if (fd_ < 0) return true;
  int rc = ::close(std::exchange(fd_, -1));
  // EINTR on close still releases the descriptor on Linux; the data may be lost, so report it.
  return rc == 0 || Failed();
}

bool PathExists(const std::string& nativePath) {
  struct stat st {};
  return ::lstat(nativePath.c_str(), &st) == 0;
}

void SyncFolder(const std::string& nativePath) {
  int fd = OpenUninterrupted(nativePath, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool IsDeviceOrPipe(const std::string& nativePath) {
  struct stat st {};
  if (::stat(nativePath.c_str(), &st) != 0) return false;
  return S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode);
}

std::optional<uint64_t> RegularFileSize(const std::string& nativePath) {
  struct stat st {};
  if (::stat(nativePath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return static_cast<uint64_t>(st.st_size);
}

bool IsFolder(const std::string& nativePath) {
  struct stat st {};
  return ::stat(nativePath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string FolderOf(const std::string& nativePath) {
  const size_t slash = nativePath.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string("/") : nativePath.substr(0, slash);
}

bool IsMissing(const std::string& nativePath) {
  struct stat st {};
  return ::stat(nativePath.c_str(), &st) != 0 && errno == ENOENT;
}

bool MakeFolders(const std::string& nativePath) {
  std::error_code error;
  std::filesystem::create_directories(nativePath, error);
  if (!error) return true;
  errno = error.value();
  return false;
}

bool NamesSameFile(const std::string& path, const std::string& other) {
  struct stat named {};
  struct stat otherNamed {};
  if (::stat(path.c_str(), &named) != 0) {
    return std::filesystem::path(path).lexically_normal() ==
           std::filesystem::path(other).lexically_normal();
  }
  return ::stat(other.c_str(), &otherNamed) == 0 && named.st_dev == otherNamed.st_dev &&
         named.st_ino == otherNamed.st_ino;
}

bool ReadSmallFile(const std::string& nativePath, size_t maxBytes, std::string& contents,
                   bool& tooLarge) {
  tooLarge = false;
  contents.clear();
  // Opening a FIFO waits for a writer: O_NONBLOCK lets the open return, so that
  // what was opened can be judged, and reads of a regular file then wait as usual.
  int fd = OpenUninterrupted(nativePath, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st {};
  const bool statted = ::fstat(fd, &st) == 0;
  const int flags = statted && S_ISREG(st.st_mode) ? ::fcntl(fd, F_GETFL) : -1;
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    const int why = !statted               ? errno
                    : S_ISDIR(st.st_mode)  ? EISDIR
                    : !S_ISREG(st.st_mode) ? EINVAL
                                           : errno;
    ::close(fd);
    errno = why;
    return false;
  }
  char buffer[65536];
  bool ok = true;
  for (;;) {
    ssize_t n = Uninterrupted([&] { return ::read(fd, buffer, sizeof buffer); });
    if (n < 0) {
      ok = false;
      break;
    }
    if (n == 0) break;
    if (contents.size() + static_cast<size_t>(n) > maxBytes) {
      tooLarge = true;
      ok = false;
      break;
    }
    contents.append(buffer, static_cast<size_t>(n));
  }
  const int why = errno;  // the read's reason outlives the close
  ::close(fd);
  errno = why;
  return ok;
}

}  // namespace rowsmith
