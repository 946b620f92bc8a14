#pragma once
// Where finished blocks of output go.
#include <cstddef>
#include <memory>
#include <string>

namespace rowsmith {

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Every byte or false.
  virtual bool Write(const char* data, size_t size) = 0;
};

// The run's output: written in blocks, then closed; a failed close fails the run.
class OutputStream : public ByteSink {
 public:
  virtual bool Close() = 0;
};

// Opens the run's output; the run uses OpenOutputFile unless told otherwise.
class OutputOpener {
 public:
  virtual ~OutputOpener() = default;
  // Null when the file cannot be opened for writing (created or truncated).
  virtual std::unique_ptr<OutputStream> Open(const std::string& nativePath) const = 0;
};

std::unique_ptr<OutputStream> OpenOutputFile(const std::string& nativePath);

}  // namespace rowsmith
