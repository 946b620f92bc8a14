// Signals and blocked calls: Ctrl-C, SIGTERM and SIGHUP stop a run with whole
// records, also while an open or a write waits on a FIFO; a reader that goes
// away is a write error.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "batch_fixture.h"
#include "model/messages.h"

namespace rowsmith {
namespace {

using testing::BatchFixture;
using testing::BatchProcess;
using testing::Said;
using testing::SetupOf;

constexpr auto kNoHang = std::chrono::seconds(30);  // far beyond any stop; a hang fails here

// The questions answered by --yes come first; the outcome is the last line.
std::string LastLine(const std::string& err) {
  size_t end = err.ends_with('\n') ? err.size() - 1 : err.size();
  size_t start = err.rfind('\n', end - 1);
  return err.substr(start == std::string::npos ? 0 : start + 1,
                    end - (start == std::string::npos ? 0 : start + 1));
}

struct SignalCase {
  int signalNumber;
  int exitStatus;
};

class BatchSignalTest : public BatchFixture {
 protected:
  // Waits (not a timing assertion) until the command is inside one of `calls`.
  static void AwaitSystemCall(const BatchProcess& process, std::initializer_list<long> calls) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    auto inside = [&] {
      return std::any_of(calls.begin(), calls.end(),
                         [&](long call) { return process.InsideSystemCall(call); });
    };
    while (!inside()) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "never inside the system call";
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  // A write to a pipe that does not drain waits in poll(), beside the stop's wake.
  static void AwaitWaitingWrite(const BatchProcess& process) {
    AwaitSystemCall(process, {SYS_poll, SYS_ppoll});
  }

  std::string Fifo(const std::string& name) {
    std::string path = InWork(name);
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
    return path;
  }

  // A long run of 102-byte lines (100 zeros) into `out`.
  std::string LongRunSettings(const std::string& out) {
    return SettingsFileOf(SetupOf("50000000", "100", out, 4));
  }
};

TEST_F(BatchSignalTest, EachStopSignalKeepsWholeRecordsAndGivesItsStatus) {
  constexpr uintmax_t kRecordBytes = 102;
  for (SignalCase c :
       {SignalCase{SIGINT, 130}, SignalCase{SIGTERM, 143}, SignalCase{SIGHUP, 129}}) {
    SCOPED_TRACE(strsignal(c.signalNumber));
    std::string out = InWork("long.txt");
    std::filesystem::remove(out);
    // 5.1 GB if it never stopped; the size limit fails such a run at 1 GiB instead.
    BatchProcess process({"-y", LongRunSettings(out)}, Work(), root_.string(), rlim_t{1} << 30);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::error_code error;
    while (std::filesystem::file_size(out, error) == 0 || error) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the run never started writing";
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    process.Signal(c.signalNumber);
    std::optional<testing::BatchResult> result = process.WaitFor(kNoHang);
    ASSERT_TRUE(result);
    uintmax_t size = std::filesystem::file_size(out);
    EXPECT_EQ(result->exitStatus, c.exitStatus) << result->err;
    EXPECT_EQ(result->err,
              "rowsmith-batch: キャンセルしました。\nrowsmith-batch: 途中までのファイル【" + out +
                  "】（" + std::to_string(size) + "バイト）が残っています。\n");
    EXPECT_GT(size, 0u);
    EXPECT_EQ(size % kRecordBytes, 0u);
  }
}

// An open of the output that waits for a reader (a FIFO) gives up on Ctrl-C.
TEST_F(BatchSignalTest, CtrlCEndsAnOpenThatWaits) {
  BatchProcess process({"-y", LongRunSettings(Fifo("out.txt"))}, Work(), root_.string());
  AwaitSystemCall(process, {SYS_openat});
  process.Interrupt();
  std::optional<testing::BatchResult> result = process.WaitFor(kNoHang);
  ASSERT_TRUE(result) << "the open was started again after Ctrl-C";
  EXPECT_EQ(result->exitStatus, 130);
  EXPECT_EQ(LastLine(result->err), "rowsmith-batch: キャンセルしました。");
  EXPECT_EQ(result->err.find(msg::kOutputOpenFailed), std::string::npos) << result->err;
}

// A settings file that is a FIFO is refused at once, as a folder is, without
// waiting for a writer; the run and the preview alike.
TEST_F(BatchSignalTest, ASettingsFifoIsRefusedWithoutWaiting) {
  const std::string settings = Fifo("set.ini");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-y", settings}, {"--preview", "3", settings}}) {
    BatchProcess process(args, Work(), root_.string());
    std::optional<testing::BatchResult> result = process.WaitFor(kNoHang);
    ASSERT_TRUE(result) << "the settings FIFO was waited on: " << args[0];
    EXPECT_EQ(result->exitStatus, 1);
    EXPECT_TRUE(result->err.starts_with(Said(msg::kSettingsCannotOpen))) << result->err;
  }
}

// A reader that holds the FIFO open but reads nothing: the write waits until
// the signal, which ends the run as cancelled; the write it had begun cannot
// be finished, and the report says that the output may end inside a record.
TEST_F(BatchSignalTest, AStopSignalEndsAWriteThatWaits) {
  for (SignalCase c : {SignalCase{SIGINT, 130}, SignalCase{SIGTERM, 143}}) {
    SCOPED_TRACE(strsignal(c.signalNumber));
    std::filesystem::remove_all(Work());
    std::filesystem::create_directories(Work());
    std::string fifo = Fifo("out.txt");
    int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    BatchProcess process({"-y", LongRunSettings(fifo)}, Work(), root_.string());
    AwaitWaitingWrite(process);
    process.Signal(c.signalNumber);
    std::optional<testing::BatchResult> result = process.WaitFor(kNoHang);
    ::close(reader);
    ASSERT_TRUE(result) << "the write was started again after the signal";
    EXPECT_EQ(result->exitStatus, c.exitStatus);
    EXPECT_TRUE(result->err.ends_with(
        "rowsmith-batch: キャンセルしました。\n"
        "rowsmith-batch: the output may end inside a record: the stop cut its "
        "last write short\n"))
        << result->err;
    EXPECT_EQ(result->err.find(msg::kWriteError), std::string::npos) << result->err;
  }
}

// A reader that goes on reading after the signal gets the rest of the write
// the stop caught half done, on one thread or several: the output ends with a
// whole record, and the run is cancelled with nothing more to say.
TEST_F(BatchSignalTest, AReaderThatGoesOnReadingGetsWholeRecords) {
  constexpr size_t kRecordBytes = 102;
  for (int threads : {1, 3}) {
    SCOPED_TRACE(threads);
    std::filesystem::remove_all(Work());
    std::filesystem::create_directories(Work());
    std::string fifo = Fifo("out.txt");
    // Random text: built on threads, 100 characters and CR LF a line.
    const std::string settings = SettingsFileOf(SetupOf("50000000", "100", fifo, 6));
    BatchProcess process({"-y", "--threads", std::to_string(threads), settings}, Work(),
                         root_.string());
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    AwaitWaitingWrite(process);  // the pipe is full: a write of a block is half done
    process.Interrupt();
    size_t total = 0;
    char buffer[65536];
    for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;) {
      total += static_cast<size_t>(n);
    }
    ::close(reader);
    std::optional<testing::BatchResult> result = process.WaitFor(kNoHang);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->exitStatus, 130);
    EXPECT_EQ(LastLine(result->err), "rowsmith-batch: キャンセルしました。");
    EXPECT_GT(total, 0u);
    EXPECT_EQ(total % kRecordBytes, 0u) << total << " bytes";
  }
}

TEST_F(BatchSignalTest, AReaderThatGoesAwayIsAWriteError) {
  std::string fifo = Fifo("out.txt");
  int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  BatchProcess process({"-y", LongRunSettings(fifo)}, Work(), root_.string());
  AwaitWaitingWrite(process);
  ::close(reader);
  std::optional<testing::BatchResult> result = process.WaitFor(kNoHang);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->exitStatus, 1) << "141 is death by SIGPIPE";
  // Only standard output (-o -) ends quietly when its reader leaves.
  EXPECT_TRUE(result->err.ends_with(
      "rowsmith-batch: " + std::string(msg::kWriteError) + "\nrowsmith-batch: " + fifo +
      ": Broken pipe\nrowsmith-batch: " + std::string(msg::kGenerationError) + "\n"))
      << result->err;
}

}  // namespace
}  // namespace rowsmith
