// Runs with records built on several threads: the same file and the same host
// calls as one thread gives, whole records after a cancel.
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "engine/generation_run.h"
#include "engine_test_util.h"
#include "model/data_type.h"
#include "model/messages.h"
#include "reference_writer.h"

namespace rowsmith {
namespace {

namespace fs = std::filesystem;
using testing::HostCall;
using testing::ScriptedHost;

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class ThreadedRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A parameterised test's name holds a '/', which would leave its parent folder behind.
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '_');
    root_ =
        fs::temp_directory_path() / ("rowsmith-threads-" + std::to_string(::getpid()) + "-" + test);
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  rowsmith::Setup MakeSetup(int genType, int64_t records, int64_t columns, std::string name) const {
    rowsmith::Setup setup;
    setup.genType = genType;
    setup.recordCountText = std::to_string(records);
    setup.itemCountText = std::to_string(columns);
    setup.outputNameText = std::move(name);
    setup.items = testing::MixedItems();
    return setup;
  }

  RunResult Run(const rowsmith::Setup& setup, RunHost& host, int threads) {
    std::atomic<int32_t> busy{1};
    DriveMap drives(root_.string());
    FixedClock clock(testing::kMarch5th2024);
    RunEnvironment env{clock, drives};
    env.threads = threads;
    return GenerateThreadProc(setup, busy, host, env);
  }

  fs::path root_;
};

struct ShapeCase {
  int genType;
  int64_t records;
  int64_t columns;
};

class ThreadCount : public ThreadedRunTest, public ::testing::WithParamInterface<ShapeCase> {};

// Chunks of about a block: these runs take one to a few dozen of them, and the
// 9,999-column lines only six records each.
TEST_P(ThreadCount, NeverChangesTheBytesOrTheHostCalls) {
  const ShapeCase& c = GetParam();
  ScriptedHost oneHost;
  const RunResult one = Run(MakeSetup(c.genType, c.records, c.columns, "one"), oneHost, 1);
  ASSERT_EQ(one.outcome, RunOutcome::Done);
  const std::string expected = Slurp(root_ / one.completedName.substr(3));
  ASSERT_FALSE(expected.empty());
  for (int threads : {2, 3, 5}) {
    ScriptedHost host;
    const std::string name = "many" + std::to_string(threads);
    RunResult result = Run(MakeSetup(c.genType, c.records, c.columns, name), host, threads);
    EXPECT_EQ(result.outcome, RunOutcome::Done) << threads;
    EXPECT_EQ(result.recordsWritten, c.records) << threads;
    std::string written = Slurp(root_ / result.completedName.substr(3));
    ASSERT_EQ(written.size(), expected.size()) << threads;
    EXPECT_TRUE(written == expected) << threads;
    // The same messages and every progress position, in order; only the file name differs.
    std::vector<HostCall> calls = host.Calls();
    std::vector<HostCall> oneCalls = oneHost.Calls();
    for (auto* list : {&calls, &oneCalls}) {
      for (HostCall& call : *list) {
        if (call.kind == HostCall::Message) call.text = call.text.substr(0, 4);
      }
    }
    EXPECT_EQ(calls, oneCalls) << threads;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryGenType, ThreadCount,
                         ::testing::ValuesIn(std::vector<ShapeCase>{
                             {GEN_CSV_EASY, 70000, 3},
                             {GEN_CSV_EASY, 40, 9999},
                             {GEN_CSV_QUOTED, 30000, 14},
                             {GEN_CSV_BARE, 30000, 14},
                             {GEN_CSV_BARE, 3, 20000},
                             {GEN_TEXT_ZERO, 3000, 9},
                             {GEN_TEXT_SPACE, 3000, 9},
                             {GEN_TEXT_RANDOM, 40000, 37},
                             {GEN_TEXT_RANDOM, 99, 1},
                             {GEN_TEXT_ITEMS, 30000, 14},
                         }),
                         [](const ::testing::TestParamInfo<ShapeCase>& param) {
                           const ShapeCase& c = param.param;
                           return "GenType" + std::to_string(c.genType) + "_" +
                                  std::to_string(c.records) + "x" + std::to_string(c.columns);
                         });

TEST_F(ThreadedRunTest, NewTypesGiveTheSameBytesOnAnyThreadCount) {
  struct ItemSet {
    ItemTable items;
    int64_t columns;
  };
  for (const ItemSet& set :
       {ItemSet{testing::NewTypeItems(), 10}, ItemSet{testing::PeopleItems(), 19}}) {
    for (int genType : {GEN_CSV_QUOTED, GEN_TEXT_ITEMS}) {
      std::string first;
      for (int threads : {1, 2, 5}) {
        rowsmith::Setup setup =
            MakeSetup(genType, 40000, set.columns,
                      std::to_string(set.columns) + "columns" + std::to_string(genType) + "on" +
                          std::to_string(threads) + "threads");
        setup.items = set.items;
        setup.options.seed = 99;
        ScriptedHost host;
        const RunResult result = Run(setup, host, threads);
        ASSERT_EQ(result.outcome, RunOutcome::Done) << threads;
        const std::string written = Slurp(root_ / result.completedName.substr(3));
        if (threads == 1) first = written;
        EXPECT_TRUE(written == first)
            << set.columns << " columns, " << genType << " on " << threads << " threads";
      }
    }
  }
}

// Chunks are sized from the first, middle and last records. Here those three
// show a one-digit serial number and most records six digits, so every chunk
// outgrows its block by far.
TEST_F(ThreadedRunTest, RecordsLongerThanThoseMeasuredComeOutInOrder) {
  rowsmith::Setup setup = MakeSetup(GEN_TEXT_ITEMS, 2000001, 1, "");
  setup.items = testing::Table({testing::Item(1, DT_SERIAL, 6, 1, 1)});
  std::string files[2];
  for (int threads : {1, 2}) {
    setup.outputNameText = "serial" + std::to_string(threads);
    ScriptedHost host;
    ASSERT_EQ(Run(setup, host, threads).outcome, RunOutcome::Done);
    files[threads - 1] = Slurp(root_ / (setup.outputNameText + ".txt"));
  }
  ASSERT_EQ(files[0].size(), files[1].size());
  EXPECT_TRUE(files[0] == files[1]);
  EXPECT_EQ(files[1].substr(files[1].size() - 22), "999998\r\n999999\r\n0\r\n1\r\n");
}

// The window's way: the run on its own thread, the cancel button on another.
// The writer stops after the chunk in hand; the file is the run's first
// records, whole, and as many as the result says.
TEST_F(ThreadedRunTest, ACancelLeavesTheFirstRecordsWhole) {
  class HandshakeHost final : public RunHost {
   public:
    void ShowMessage(std::string_view text, MessageIcon) override { messages.emplace_back(text); }
    bool AskYesNo(std::string_view) override { return true; }
    void SetSizeText(std::string_view) override {}
    void SetProgressRange(int, int) override {}
    void SetProgressPos(int position) override {
      positions.push_back(position);
      if (position != 30) return;
      reached.set_value();
      resume.get_future().wait();
    }
    void SetButtonCaption(std::string_view) override {}
    std::promise<void> reached, resume;
    std::vector<std::string> messages;
    std::vector<int> positions;
  } host;

  const int64_t records = 1000000;
  std::atomic<int32_t> busy{1};
  DriveMap drives(root_.string());
  FixedClock clock(0);
  RunResult result;
  rowsmith::Setup setup = MakeSetup(GEN_TEXT_RANDOM, records, 10, "cancel");
  RunEnvironment env{clock, drives};
  env.threads = 3;
  std::thread run([&] { result = GenerateThreadProc(setup, busy, host, env); });
  host.reached.get_future().wait();
  busy.store(0);
  host.resume.set_value();
  run.join();
  EXPECT_EQ(result.outcome, RunOutcome::Cancelled);
  EXPECT_GE(result.recordsWritten, 300000);
  EXPECT_LT(result.recordsWritten, records);
  // Every position up to the cancel once, in order, then 0 when the run ends.
  ASSERT_GE(host.positions.size(), 31u);
  std::vector<int> expected;
  for (int p = 1; p <= host.positions.end()[-2]; ++p) expected.push_back(p);
  expected.push_back(0);
  EXPECT_EQ(host.positions, expected);
  EXPECT_EQ(host.messages, std::vector<std::string>{std::string(msg::kCancelled)});
  std::string file = Slurp(root_ / "cancel.txt");
  EXPECT_TRUE(file == testing::WriteToString(GEN_TEXT_RANDOM, result.recordsWritten, 10));
}

// A clock that goes back a second at every reading, as a clock set back does,
// and as a thread building a later chunk sooner seems to.
class BackwardClock final : public Clock {
 public:
  int64_t NowSeconds() const override { return next_.fetch_sub(1); }
  LocalTime ToLocal(int64_t seconds) const override { return FixedClock(0).ToLocal(seconds); }

 private:
  mutable std::atomic<int64_t> next_{testing::kMarch5th2024};
};

TEST_F(ThreadedRunTest, TimesNeverRunBackwardsAlongTheFile) {
  rowsmith::Setup setup = MakeSetup(GEN_CSV_EASY, 300000, 1, "");
  setup.items = testing::Table({testing::Item(1, DT_DATETIME1)});
  for (int threads : {1, 4}) {
    setup.outputNameText = "times" + std::to_string(threads);
    std::atomic<int32_t> busy{1};
    DriveMap drives(root_.string());
    BackwardClock clock;
    RunEnvironment env{clock, drives};
    env.threads = threads;
    ScriptedHost host;
    ASSERT_EQ(GenerateThreadProc(setup, busy, host, env).outcome, RunOutcome::Done);
    std::istringstream lines(Slurp(root_ / (setup.outputNameText + ".csv")));
    std::string line, previous;
    int64_t records = 0, backwards = 0;
    while (std::getline(lines, line)) {
      if (line < previous) ++backwards;
      previous = std::move(line);
      ++records;
    }
    EXPECT_EQ(records, 300000) << threads;
    EXPECT_EQ(backwards, 0) << threads << " threads";
  }
}

// The bytes the main heap holds (memory the run's thread takes, slots included).
int64_t HeapBytesInUse() {
  const struct mallinfo2 info = ::mallinfo2();
  return static_cast<int64_t>(info.uordblks + info.hblkhd);
}

// Workers beyond the chunks would only take memory: two blocks each, made on
// the run's thread before any starts.
TEST_F(ThreadedRunTest, NoMoreWorkersStartThanThereAreChunks) {
  class HeapWatchingHost final : public ScriptedHost {
   public:
    void SetProgressPos(int position) override {
      mostHeapBytes = std::max(mostHeapBytes, HeapBytesInUse());
      ScriptedHost::SetProgressPos(position);
    }
    int64_t mostHeapBytes = 0;
  } host;
  const int64_t before = HeapBytesInUse();
  // 101-byte lines: three chunks of about a block, on 64 threads if they started.
  const RunResult result = Run(MakeSetup(GEN_TEXT_RANDOM, 30000, 99, "three"), host, 64);
  ASSERT_EQ(result.outcome, RunOutcome::Done);
  // Three workers' slots and the run's block: about 9 MiB; 64 workers' would be 144 MiB.
  EXPECT_LT(host.mostHeapBytes - before, int64_t{24} << 20);
}

}  // namespace
}  // namespace rowsmith
