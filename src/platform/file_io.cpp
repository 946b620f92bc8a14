#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace rowsmith {

OutputFile::~OutputFile() {
  if (fd_ >= 0) ::close(fd_);
}

OutputFile::OutputFile(OutputFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

bool OutputFile::OpenForWrite(const std::string& nativePath) {
  if (fd_ >= 0) Close();
  do {
    fd_ = ::open(nativePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  } while (fd_ < 0 && errno == EINTR);
  return fd_ >= 0;
}

bool OutputFile::CreateNewForWrite(const std::string& nativePath) {
  if (fd_ >= 0) Close();
  do {
    fd_ = ::open(nativePath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  } while (fd_ < 0 && errno == EINTR);
  return fd_ >= 0;
}

bool OutputFile::WriteAll(const void* data, size_t size) {
  if (fd_ < 0) return false;
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = ::write(fd_, p, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return false;  // no progress and no error: never loop forever
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool OutputFile::Close() {
  if (fd_ < 0) return true;
  int rc = ::close(std::exchange(fd_, -1));
  // EINTR on close still releases the descriptor on Linux; the data may be lost, so report it.
  return rc == 0;
}

bool PathExists(const std::string& nativePath) {
  struct stat st {};
  return ::lstat(nativePath.c_str(), &st) == 0;
}

bool ReadSmallFile(const std::string& nativePath, size_t maxBytes, std::string& contents,
                   bool& tooLarge) {
  tooLarge = false;
  contents.clear();
  int fd;
  do {
    fd = ::open(nativePath.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  char buffer[65536];
  bool ok = true;
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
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
  ::close(fd);
  return ok;
}

}  // namespace rowsmith
