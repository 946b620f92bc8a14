#pragma once
// Low-level file access with the guarantees a run needs: a write either puts
// every byte on its way to the file or reports an error, and closing can fail.
#include <cstddef>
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
  bool IsOpen() const { return fd_ >= 0; }

  // Repeats short writes until all bytes are written; false on an error.
  bool WriteAll(const void* data, size_t size);

  // False when the close reports an error (the data may not have reached the disk).
  bool Close();

 private:
  int fd_ = -1;
};

// True when something already exists at the path (even if it cannot be read),
// so that nothing is overwritten without asking.
bool PathExists(const std::string& nativePath);

// Whole-file read for small files. False when the file cannot be opened or read,
// or is not a regular file (a directory, a device).
bool ReadSmallFile(const std::string& nativePath, size_t maxBytes, std::string& contents,
                   bool& tooLarge);

}  // namespace rowsmith
