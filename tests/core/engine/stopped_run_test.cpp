// Runs into a FIFO stopped as Ctrl-C stops them (the busy flag cleared, a stop
// raised) with no write to interrupt: the run ends whatever its threads were
// about to write, with the records before the stop, and says when a write was
// cut short, so that the output may end inside a record.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <future>
#include <string>

#include "engine/generation_run.h"
#include "engine_test_util.h"
#include "model/messages.h"
#include "platform/stop_request.h"
#include "reference_writer.h"

namespace rowsmith {
namespace {

namespace fs = std::filesystem;

constexpr auto kNoHang = std::chrono::seconds(30);  // far beyond any stop; a hang fails here
constexpr size_t kReadBeforeStop = size_t{2} << 20;

struct StopCase {
  int genType;
  int threads;
  bool readerGoesOn;  // reads to the end after the stop, or takes nothing more
};

class StoppedRun : public ::testing::TestWithParam<StopCase> {
 protected:
  void SetUp() override {
    ClearStopRequest();
    root_ = fs::temp_directory_path() /
            ("rowsmith-stopped-" + std::to_string(::getpid()) + "-" +
             std::to_string(GetParam().genType) + "-" + std::to_string(GetParam().threads));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override {
    if (reader_ >= 0) ::close(reader_);
    fs::remove_all(root_);
    ClearStopRequest();
  }

  rowsmith::Setup SetupOf(const std::string& name) const {
    rowsmith::Setup setup;
    setup.genType = GetParam().genType;
    setup.recordCountText = "400000";
    setup.itemCountText = "14";
    setup.outputNameText = name;
    setup.items = testing::MixedItems();
    return setup;
  }

  RunEnvironment Environment(const Clock& clock, const DriveMap& drives) const {
    RunEnvironment env{clock, drives};
    env.threads = GetParam().threads;
    return env;
  }

  // Reads up to `bytes` more, or to the end of the output; false when nothing
  // came for long.
  bool ReadOn(std::string& got, size_t bytes) const {
    char buffer[65536];
    const size_t goal = got.size() + bytes;
    while (got.size() < goal) {
      pollfd fd{reader_, POLLIN, 0};
      if (::poll(&fd, 1, static_cast<int>(kNoHang / std::chrono::milliseconds(1))) <= 0) {
        return false;
      }
      const ssize_t n = ::read(reader_, buffer, std::min(sizeof buffer, goal - got.size()));
      if (n == 0) return true;
      if (n < 0) return false;
      got.append(buffer, static_cast<size_t>(n));
    }
    return true;
  }

  fs::path root_;
  int reader_ = -1;
};

TEST_P(StoppedRun, EndsWithTheRecordsBeforeTheStop) {
  const StopCase& c = GetParam();
  FixedClock clock(testing::kMarch5th2024);
  DriveMap drives(root_.string());
  std::atomic<int32_t> busy{1};
  testing::ScriptedHost referenceHost;
  const rowsmith::Setup reference = SetupOf("whole");
  const RunResult written =
      GenerateThreadProc(reference, busy, referenceHost, Environment(clock, drives));
  ASSERT_EQ(written.outcome, RunOutcome::Done);
  const std::string whole = testing::Slurp(root_ / written.completedName.substr(3));
  ASSERT_GT(whole.size(), 2 * kReadBeforeStop);

  const std::string fifo = (root_ / "out").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  RunEnvironment env = Environment(clock, drives);
  env.target = {OutputTarget::Kind::ExactPath, fifo};
  testing::ScriptedHost host;
  const rowsmith::Setup setup = SetupOf("");
  busy.store(1);  // the run before cleared it as it ended
  std::future<RunResult> run =
      std::async(std::launch::async, [&] { return GenerateThreadProc(setup, busy, host, env); });
  // Meets the run's open, which waits for a reader.
  reader_ = ::open(fifo.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(reader_, 0);

  std::string got;
  ASSERT_TRUE(ReadOn(got, kReadBeforeStop));
  busy.store(0);
  RaiseStopRequest(0);  // no signal: nothing waiting can be interrupted
  if (c.readerGoesOn) {
    EXPECT_TRUE(ReadOn(got, whole.size())) << "the run still writes after the stop";
  } else if (run.wait_for(kNoHang) != std::future_status::ready) {
    ADD_FAILURE() << "a write waits for a reader that takes nothing after the stop";
  }
  ReadOn(got, whole.size());  // what is left in the pipe, to the end
  const RunResult result = run.get();

  EXPECT_EQ(result.outcome, RunOutcome::Cancelled);
  EXPECT_EQ(host.Messages().back(), msg::kCancelled);
  ASSERT_LT(got.size(), whole.size());
  EXPECT_TRUE(got == whole.substr(0, got.size())) << "not the run's first bytes";
  if (!got.ends_with("\r\n")) {
    EXPECT_TRUE(result.writeCutShort) << got.size() << " bytes";
  }
  if (c.readerGoesOn) {
    EXPECT_TRUE(got.ends_with("\r\n")) << got.size() << " bytes";
    EXPECT_FALSE(result.writeCutShort);
  }
}

INSTANTIATE_TEST_SUITE_P(GenTypesAndThreads, StoppedRun,
                         ::testing::ValuesIn(std::vector<StopCase>{
                             {GEN_CSV_QUOTED, 1, true},
                             {GEN_CSV_QUOTED, 1, false},
                             {GEN_CSV_QUOTED, 3, true},
                             {GEN_CSV_QUOTED, 3, false},
                             {GEN_TEXT_RANDOM, 2, true},
                             {GEN_TEXT_RANDOM, 2, false},
                             {GEN_TEXT_ITEMS, 3, true},
                             {GEN_TEXT_ITEMS, 3, false},
                         }),
                         [](const ::testing::TestParamInfo<StopCase>& param) {
                           const StopCase& c = param.param;
                           return "GenType" + std::to_string(c.genType) + "On" +
                                  std::to_string(c.threads) + "Threads" +
                                  (c.readerGoesOn ? "ReaderGoesOn" : "ReaderStops");
                         });

}  // namespace
}  // namespace rowsmith
