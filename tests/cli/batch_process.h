#pragma once
// Running the built rowsmith-batch as a script would: stdin from /dev/null,
// stdout and stderr captured, in a working directory of the test's choosing.
#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace rowsmith::testing {

struct BatchResult {
  int exitStatus = -1;  // the exit code, or 128 + the signal that ended it
  std::string out;
  std::string err;
};

class BatchProcess {
 public:
  // `captureDir` receives the stdout and stderr files. A file size limit keeps a
  // run that fails to stop from filling the disk.
  BatchProcess(const std::vector<std::string>& args, const std::string& workDir,
               const std::string& captureDir, std::optional<rlim_t> fileSizeLimit = std::nullopt);
  ~BatchProcess();
  BatchProcess(const BatchProcess&) = delete;
  BatchProcess& operator=(const BatchProcess&) = delete;

  void Interrupt() const;
  void Signal(int signalNumber) const;
  BatchResult Wait();
  // nullopt when it has not ended by then (the destructor then kills it).
  std::optional<BatchResult> WaitFor(std::chrono::seconds limit);

  // True while one of its threads is inside system call `number` (SYS_openat,
  // SYS_write), so a test knows the call is blocked before it signals.
  bool InsideSystemCall(long number) const;

 private:
  BatchResult Ended(int waitStatus);

  pid_t pid_ = -1;
  std::string outPath_;
  std::string errPath_;
};

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);

}  // namespace rowsmith::testing
