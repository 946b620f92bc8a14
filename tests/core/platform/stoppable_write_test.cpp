// Writes to a pipe and a stop request: no write starts after the stop, a write
// the stop caught half done finishes while its reader reads, and gives up when
// the reader takes nothing more or the stop comes again.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <future>
#include <string>
#include <thread>

#include "platform/file_io.h"
#include "platform/stop_request.h"

namespace rowsmith {
namespace {

constexpr auto kNoHang = std::chrono::seconds(30);  // far beyond any stop; a hang fails here

// The stop's signal, caught as the command line catches Ctrl-C: without
// SA_RESTART, so that it interrupts the call it reaches.
constexpr int kStopSignal = SIGUSR1;
void IgnoreStopSignal(int) {}

class StoppableWriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    struct sigaction action {};
    action.sa_handler = IgnoreStopSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(kStopSignal, &action, &previous_);
    ClearStopRequest();
    int fds[2];
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    reader_ = fds[0];
    // Opened by name, as a run opens a FIFO or /dev/stdout.
    ASSERT_TRUE(file_.OpenForWrite("/proc/self/fd/" + std::to_string(fds[1])));
    ::close(fds[1]);
    capacity_ = static_cast<size_t>(::fcntl(reader_, F_GETPIPE_SZ));
  }
  void TearDown() override {
    ::close(reader_);
    ClearStopRequest();
    ::sigaction(kStopSignal, &previous_, nullptr);
  }

  size_t Unread() const {
    int bytes = 0;
    ::ioctl(reader_, FIONREAD, &bytes);
    return static_cast<size_t>(bytes);
  }

  // Waits (not a timing assertion) until the pipe is full: a write of more
  // than it holds has begun and waits for room.
  void AwaitFullPipe() const {
    const auto deadline = std::chrono::steady_clock::now() + kNoHang;
    while (Unread() < capacity_) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the pipe never filled";
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // Reads until the writer has closed or `bytes` are read; what was read.
  std::string Read(size_t bytes) const {
    std::string got;
    char buffer[65536];
    while (got.size() < bytes) {
      pollfd fd{reader_, POLLIN, 0};
      if (::poll(&fd, 1, static_cast<int>(kNoHang / std::chrono::milliseconds(1))) <= 0) break;
      const ssize_t n = ::read(reader_, buffer, std::min(sizeof buffer, bytes - got.size()));
      if (n <= 0) break;
      got.append(buffer, static_cast<size_t>(n));
    }
    return got;
  }

  std::future<bool> WriteOnThread(const std::string& bytes) {
    return std::async(std::launch::async,
                      [this, &bytes] { return file_.WriteAll(bytes.data(), bytes.size()); });
  }

  // The write's result; a write still waiting long after the stop is a fault,
  // and the pipe is then drained so that the test can end.
  bool Finished(std::future<bool>& write) const {
    if (write.wait_for(kNoHang) != std::future_status::ready) {
      ADD_FAILURE() << "the write still waits after the stop";
      while (write.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
        Read(capacity_);
      }
    }
    return write.get();
  }

  struct sigaction previous_ {};
  OutputFile file_;
  int reader_ = -1;
  size_t capacity_ = 0;
};

TEST_F(StoppableWriteTest, NoWriteStartsAfterAStop) {
  const std::string block(capacity_, 'r');
  for (bool full : {false, true}) {
    SCOPED_TRACE(full ? "full pipe" : "empty pipe");
    ClearStopRequest();
    Read(Unread());
    if (full) {
      ASSERT_TRUE(file_.WriteAll(block.data(), block.size()));
    }
    const uint64_t before = file_.BytesTaken();
    RaiseStopRequest(kStopSignal);  // between two writes: no thread is inside one
    const std::string record = "1,2\r\n";
    std::future<bool> write = WriteOnThread(record);
    EXPECT_FALSE(Finished(write));
    EXPECT_EQ(file_.Error(), EINTR);
    EXPECT_EQ(file_.BytesTaken(), before);
  }
}

TEST_F(StoppableWriteTest, AWriteTheStopCaughtHalfDoneEndsWhileTheReaderReads) {
  const std::string block(4 * capacity_ + 17, 'h');
  std::future<bool> write = WriteOnThread(block);
  AwaitFullPipe();
  RaiseStopRequest(kStopSignal);
  const std::string got = Read(block.size());
  EXPECT_TRUE(Finished(write));
  EXPECT_EQ(got.size(), block.size());
  EXPECT_EQ(file_.BytesTaken(), block.size());
}

TEST_F(StoppableWriteTest, AWriteTheStopCaughtHalfDoneGivesUpWhenItCannotEnd) {
  struct Case {
    const char* what;
    int stops;
    std::chrono::milliseconds patience;
  };
  for (Case c : {Case{"the reader took no more", 1, std::chrono::milliseconds(50)},
                 Case{"the stop came again", 2, std::chrono::hours(1)}}) {
    SCOPED_TRACE(c.what);
    ClearStopRequest();
    Read(Unread());
    file_.SetStopPatience(c.patience);
    const uint64_t before = file_.BytesTaken();
    const std::string block(4 * capacity_, 'g');
    std::future<bool> write = WriteOnThread(block);
    AwaitFullPipe();
    for (int stop = 0; stop < c.stops; ++stop) RaiseStopRequest(kStopSignal);
    EXPECT_FALSE(Finished(write));
    EXPECT_EQ(file_.Error(), EINTR);
    EXPECT_EQ(file_.BytesTaken() - before, capacity_);
  }
}

// Standard output is shared with the shell: the run writes without blocking
// through a description of its own, and leaves the shared one as it was.
TEST(StandardOutputPipe, IsWrittenWithoutBlockingAndWithoutChangingTheShellsFlags) {
  ClearStopRequest();
  int fds[2];
  ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
  const int saved = ::dup(STDOUT_FILENO);
  ASSERT_EQ(::dup2(fds[1], STDOUT_FILENO), STDOUT_FILENO);
  ::close(fds[1]);
  const int sharedFlags = ::fcntl(STDOUT_FILENO, F_GETFL);
  OutputFile out;
  const bool opened = out.OpenStandardOutput();
  const int flagsAfter = ::fcntl(STDOUT_FILENO, F_GETFL);
  const std::string block(static_cast<size_t>(::fcntl(fds[0], F_GETPIPE_SZ)) + 1, 's');
  // One more byte than the pipe holds, and no reader: a blocking write would wait here for ever.
  RaiseStopRequest(0);
  const bool wrote = opened && out.WriteAll(block.data(), block.size());
  const uint64_t taken = out.BytesTaken();
  out.Close();
  ::dup2(saved, STDOUT_FILENO);
  ::close(saved);
  ::close(fds[0]);
  ClearStopRequest();
  ASSERT_TRUE(opened);
  EXPECT_EQ(flagsAfter, sharedFlags);
  EXPECT_EQ(sharedFlags & O_NONBLOCK, 0);
  EXPECT_FALSE(wrote);
  EXPECT_EQ(taken, 0u);
}

}  // namespace
}  // namespace rowsmith
