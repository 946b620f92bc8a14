#pragma once
// Low-level file access with the guarantees a run needs: a write either puts
// every byte on its way to the file or reports an error, and closing can fail.
// A call interrupted by a signal starts again unless a stop was requested
// (platform/stop_request.h); then it fails with EINTR. Output that is not a
// regular file (a pipe, a FIFO, a terminal) is written without blocking, so
// that no write waits for its reader after a stop (platform/stoppable_write.h).
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace rowsmith {

class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile();
  OutputFile(OutputFile&& other) noexcept;
  OutputFile& operator=(OutputFile&& other) noexcept;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Write-only, created if missing, truncated if present. False on failure.
  bool OpenForWrite(const std::string& nativePath);
  // Write-only and newly created: false when anything already exists at the path,
  // so a temporary name can never truncate someone else's file.
  bool CreateNewForWrite(const std::string& nativePath);
  // The process's standard output, through a descriptor of its own. False when
  // standard output is closed.
  bool OpenStandardOutput();
  bool IsOpen() const { return fd_ >= 0; }

  // Repeats short writes until all bytes are written; false on an error, with
  // errno telling why.
  bool WriteAll(const void* data, size_t size);
  // Bytes the system has taken so far, partial writes included, less what
  // CutTo removed.
  uint64_t BytesTaken() const { return bytesTaken_; }

  // How long a write that a stop caught half done waits for a reader that
  // takes nothing before it gives up.
  void SetStopPatience(std::chrono::milliseconds patience) { stopPatience_ = patience; }
  static constexpr std::chrono::milliseconds kStopPatience{2000};

  // The errno of the last call that failed, 0 before any did.
  int Error() const { return error_; }

  // Cuts a regular file to `size` bytes, after a failed write has left part of
  // a record behind; anything else (a pipe, a device) stays as it is.
  void CutTo(uint64_t size);

  // Waits until the data is on the disk. False when the disk reports an error.
  bool Sync();

  // True while `nativePath` still names this open file: it was not removed or
  // replaced, so what was written can be found there.
  bool IsStillAt(const std::string& nativePath) const;

  // False when the close reports an error (the data may not have reached the disk).
  bool Close();

 private:
  bool Failed();  // records errno; always false
  // Output that can block for long gets a description of its own without blocking.
  void AvoidBlocking(bool descriptionIsOwn);

  int fd_ = -1;
  bool nonBlocking_ = false;
  std::chrono::milliseconds stopPatience_ = kStopPatience;
  int error_ = 0;
  uint64_t bytesTaken_ = 0;
};

// True when something already exists at the path (even if it cannot be read),
// so that nothing is overwritten without asking.
bool PathExists(const std::string& nativePath);

// Waits until the entries of the folder (a file renamed into it) are on the
// disk, where the folder can be opened and its file system syncs folders.
void SyncFolder(const std::string& nativePath);

// True when the path is a character device, a pipe or a socket: writing there
// replaces no stored data (/dev/null, a terminal, a named pipe).
bool IsDeviceOrPipe(const std::string& nativePath);

// The size of the regular file at the path; nullopt when there is none (nothing,
// a folder, a device, a pipe).
std::optional<uint64_t> RegularFileSize(const std::string& nativePath);

// True when the path names a folder (following links): no file can be written there.
bool IsFolder(const std::string& nativePath);

// The folder that holds the path's last name ("/a/b" for "/a/b/c.csv", "."
// for a bare name).
std::string FolderOf(const std::string& nativePath);

// True when nothing is at the path and only missing folders on the way keep
// it from being made (stat fails with ENOENT).
bool IsMissing(const std::string& nativePath);

// Makes the folder and every missing folder above it, as `mkdir -p` does.
// False when one cannot be made; errno then tells why.
bool MakeFolders(const std::string& nativePath);

// True when `path` names the file `other` names (the same device and inode,
// whatever links or spellings lead there), or, while nothing exists at `path`,
// when the two paths are spelled alike once "." and ".." are resolved.
bool NamesSameFile(const std::string& path, const std::string& other);

// Whole-file read for small files. False when the file cannot be opened or read,
// or is not a regular file (a directory, a device); errno then tells why
// (EISDIR for a directory, EINVAL for another file that is not regular).
bool ReadSmallFile(const std::string& nativePath, size_t maxBytes, std::string& contents,
                   bool& tooLarge);

}  // namespace rowsmith
