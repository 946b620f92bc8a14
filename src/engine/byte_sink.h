#pragma once
// Where finished blocks of output go.
#include <cstddef>
#include <cstdint>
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
  // After a failed write: cuts the output back to its first `size` bytes, the
  // whole records written before the failure, where it can be cut (a regular file).
  virtual void CutTo(uint64_t size) = 0;
  // True when the last failed write gave up because a stop was requested.
  virtual bool StoppedOnRequest() const = 0;
  // The bytes the output holds from this run: every byte a write got out,
  // partial writes included, less what CutTo removed.
  virtual uint64_t BytesTaken() const = 0;
  // False also when the output is no longer where it was opened.
  virtual bool Close() = 0;
  // True after a failed write when the output is a pipe whose reader went away
  // having taken some bytes (`| head`): the run then ends quietly.
  virtual bool ReaderLeftAfterData() const { return false; }
  // The system's error number of the last failed write or close, for the
  // message; 0 when there is none to tell.
  virtual int Error() const { return 0; }
};

std::unique_ptr<OutputStream> OpenOutputFile(const std::string& nativePath);
// Null when standard output is closed.
std::unique_ptr<OutputStream> OpenStandardOutput();

// Opens the run's output; the run uses the functions above unless told otherwise.
class OutputOpener {
 public:
  virtual ~OutputOpener() = default;
  // Null when the file cannot be opened for writing (created or truncated).
  virtual std::unique_ptr<OutputStream> Open(const std::string& nativePath) const = 0;
  virtual std::unique_ptr<OutputStream> OpenStandardOutput() const {
    return rowsmith::OpenStandardOutput();
  }
};

}  // namespace rowsmith
