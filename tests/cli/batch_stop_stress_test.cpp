// Many stops of runs writing to a pipe (`rowsmith-batch -o - | reader`), each
// at another moment: the reader takes a few MiB, then SIGINT or SIGTERM comes,
// and the reader either stops reading or goes on to the end. Every run must
// end; a stream whose reader went on ends on a record, and a stream that ends
// inside a record is said to. (A write cut short can end on a record by
// chance: the run cannot see where, and says that it may end inside one.) Labelled `stress`: `make
// stress` runs it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <thread>

#include "batch_fixture.h"
#include "core/engine/reference_writer.h"

namespace rowsmith {
namespace {

using testing::BatchFixture;
using testing::SetupOf;

constexpr auto kNoHang = std::chrono::seconds(30);  // far beyond any stop; a hang fails here
constexpr int kTrials = 60;
constexpr char kMayEndInsideRecord[] = "the output may end inside a record";

// rowsmith-batch with its standard output a pipe this test reads.
class PipedBatch {
 public:
  PipedBatch(const std::vector<std::string>& args, const std::string& errPath) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    reader_ = fds[0];
    std::string program = ROWSMITH_BATCH_PATH;
    std::vector<std::string> copies = args;
    std::vector<char*> argv = {program.data()};
    for (auto& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
      pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
  }
  ~PipedBatch() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (reader_ >= 0) ::close(reader_);
  }
  PipedBatch(const PipedBatch&) = delete;
  PipedBatch& operator=(const PipedBatch&) = delete;

  bool Started() const { return pid_ > 0 && reader_ >= 0; }
  void Signal(int signalNumber) const { ::kill(pid_, signalNumber); }

  // Reads up to `bytes` (to the end of the stream when more), `pause` between
  // reads; false when nothing came for long.
  bool Read(size_t bytes, std::chrono::microseconds pause = {}) {
    char buffer[65536];
    const size_t goal = bytes > SIZE_MAX - taken_ ? SIZE_MAX : taken_ + bytes;
    while (taken_ < goal) {
      pollfd fd{reader_, POLLIN, 0};
      if (::poll(&fd, 1, static_cast<int>(kNoHang / std::chrono::milliseconds(1))) <= 0) {
        return false;
      }
      const ssize_t n = ::read(reader_, buffer, std::min(sizeof buffer, goal - taken_));
      if (n <= 0) return n == 0;
      taken_ += static_cast<size_t>(n);
      last_ = (last_ + std::string(buffer, static_cast<size_t>(n)));
      last_.erase(0, last_.size() > 2 ? last_.size() - 2 : 0);
      if (pause.count() > 0) std::this_thread::sleep_for(pause);
    }
    return true;
  }

  // The exit status (128 + a signal that ended it), or none when it is still running.
  std::optional<int> WaitFor(std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::nullopt;
  }

  size_t Taken() const { return taken_; }
  bool EndsWithLineEnd() const { return last_ == "\r\n"; }

 private:
  pid_t pid_ = -1;
  int reader_ = -1;
  size_t taken_ = 0;
  std::string last_;  // the last two bytes read
};

TEST_F(BatchFixture, EveryStopOfARunIntoAPipeEnds) {
  constexpr int kGenTypes[] = {2, 6, 7};
  int hung = 0;
  for (int trial = 0; trial < kTrials; ++trial) {
    const int threads = 1 + trial % 3;
    const int genType = kGenTypes[(trial / 3) % 3];
    const int signalNumber = trial % 2 == 0 ? SIGINT : SIGTERM;
    const bool readerGoesOn = (trial / 9) % 2 == 0;
    const size_t before = (size_t{1} << 20) * (1 + trial % 5) + 4096 * static_cast<size_t>(trial);
    SCOPED_TRACE("trial " + std::to_string(trial) + ": GenType " + std::to_string(genType) +
                 " on " + std::to_string(threads) + " threads, reader " +
                 (readerGoesOn ? "goes on" : "stops") + " after " + std::to_string(before));
    rowsmith::Setup setup = SetupOf("50000000", "14", "", genType);
    setup.items = testing::MixedItems();
    const std::string settings = SettingsFileOf(setup);
    const std::string errPath = InWork("stderr");
    PipedBatch batch({"-y", "-o", "-", "--threads", std::to_string(threads), settings}, errPath);
    ASSERT_TRUE(batch.Started());
    ASSERT_TRUE(batch.Read(before));
    batch.Signal(signalNumber);
    std::optional<int> status;
    if (readerGoesOn) {
      EXPECT_TRUE(batch.Read(SIZE_MAX, std::chrono::microseconds(200)));
      status = batch.WaitFor(kNoHang);
    } else {
      status = batch.WaitFor(kNoHang);
      batch.Read(SIZE_MAX);  // what the pipe still holds
    }
    if (!status) {
      ++hung;
      ADD_FAILURE() << "the run never ended";
      continue;
    }
    EXPECT_EQ(*status, 128 + signalNumber);
    const std::string err = testing::ReadFileBytes(errPath);
    EXPECT_NE(err.find("キャンセルしました。"), std::string::npos) << err;
    const bool said = err.find(kMayEndInsideRecord) != std::string::npos;
    if (!batch.EndsWithLineEnd()) {
      EXPECT_TRUE(said) << err << batch.Taken() << " bytes";
    }
    if (readerGoesOn) {
      EXPECT_TRUE(batch.EndsWithLineEnd()) << batch.Taken() << " bytes";
      EXPECT_FALSE(said) << err;
    }
  }
  EXPECT_EQ(hung, 0);
}

}  // namespace
}  // namespace rowsmith
