/*
 * Starts rowsmith-batch in a child by fork and execv, with stdin from /dev/null, stdout and stderr
 * sent to files in a capture folder, the chosen working folder and an optional file size limit.
 * Wait or WaitFor reaps the child. Ended turns the wait status into an exit status and reads both
 * capture files. The destructor kills and reaps a child not yet waited for. InsideSystemCall reads
 * each thread's /proc syscall file, so a test can signal only once the child is blocked.
 */
#include "batch_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace rowsmith::testing {

// argv points into `program` and `copies`, built before fork so the child has them in its copy of
// memory and only needs system calls.
BatchProcess::BatchProcess(const std::vector<std::string>& args, const std::string& workDir,
                           const std::string& captureDir, std::optional<rlim_t> fileSizeLimit)
    : outPath_(captureDir + "/stdout"), errPath_(captureDir + "/stderr") {
  // Everything the child needs is made before fork: it only calls system calls.
  std::string program = ROWSMITH_BATCH_PATH;
  std::vector<char*> argv = {program.data()};
  std::vector<std::string> copies = args;
  for (auto& arg : copies) argv.push_back(arg.data());
  argv.push_back(nullptr);

  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    int in = ::open("/dev/null", O_RDONLY);
    int out = ::open(outPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = ::open(errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Any setup failure in the child exits 127, which Wait then reports as the exit status.
    if (in < 0 || out < 0 || err < 0 || ::chdir(workDir.c_str()) != 0) ::_exit(127);
    ::dup2(in, STDIN_FILENO);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(err, STDERR_FILENO);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
    // child.
    if (fileSizeLimit) {
      ::signal(SIGXFSZ, SIG_IGN);
      rlimit limit{*fileSizeLimit, *fileSizeLimit};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
}

// pid_ is -1 once Ended has run, so only a child not yet reaped is killed here.
BatchProcess::~BatchProcess() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
}

void BatchProcess::Interrupt() const {
  Signal(SIGINT);
}

void BatchProcess::Signal(int signalNumber) const {
  ::kill(pid_, signalNumber);
}

BatchResult BatchProcess::Wait() {
  int status = 0;
  // waitpid is retried when a signal interrupts it.
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  return Ended(status);
}

std::optional<BatchResult> BatchProcess::WaitFor(std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    // Polls without blocking every 10 ms until the child ends or the deadline passes.
    if (::waitpid(pid_, &status, WNOHANG) == pid_) return Ended(status);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return std::nullopt;
}

bool BatchProcess::InsideSystemCall(long number) const {
  // A thread's syscall file starts with the call number and a space while it is inside that call.
  // The trailing space keeps 2 from matching 23. If the task folder is missing, `error` is set,
  // the loop is empty and the result is false.
  const std::string prefix = std::to_string(number) + " ";
  std::error_code error;
  const std::string tasks = "/proc/" + std::to_string(pid_) + "/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    if (ReadFileBytes((task.path() / "syscall").string()).starts_with(prefix)) return true;
  }
  return false;
}

BatchResult BatchProcess::Ended(int status) {
  pid_ = -1;
  BatchResult result;
  // A child ended by a signal reports 128 plus its number: SIGINT (2) gives 130.
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.out = ReadFileBytes(outPath_);
  result.err = ReadFileBytes(errPath_);
  return result;
}

// A file that cannot be opened yields an empty string.
std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace rowsmith::testing
