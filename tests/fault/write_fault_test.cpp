// Write faults as a disk or a file system gives them, injected below the
// program by the LD_PRELOAD shim beside this file: short writes, EINTR, a full
// disk or a device error after some bytes, a failing close, fsync or chmod.
// A run and a settings save either succeed byte for byte or report the fault;
// a failed run leaves whole records only, a failed save leaves the old file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numeric>

#include "../cli/batch_process.h"
#include "engine/generation_run.h"
#include "engine_test_util.h"
#include "model/data_type.h"
#include "model/messages.h"
#include "platform/path_map.h"
#include "settings/settings_file.h"
#include "settings/settings_writer.h"

namespace rowsmith {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedHost;

struct FaultCase {
  const char* fault;  // as ROWSMITH_FAULT takes it
  int64_t records;    // enough bytes to reach the fault
  bool succeeds;
};

// Short writes and EINTR are the kernel's right and must not show; the rest fail.
constexpr FaultCase kRunFaults[] = {
    {"short:1", 40, true},
    {"short:7", 300, true},
    {"short:4093", 30000, true},
    {"eintr:2", 30000, true},
    {"enospc:1572869", 300000, false},
    {"eio:2621447", 300000, false},
    {"close", 40, false},
};

class WriteFaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(std::getenv("LD_PRELOAD"), nullptr) << "run through ctest, which loads the shim";
    root_ = fs::temp_directory_path() /
            ("rowsmith_fault_" + std::to_string(getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
  }
  void TearDown() override {
    ::unsetenv("ROWSMITH_FAULT");
    ::unsetenv("ROWSMITH_FAULT_PATH");
    fs::remove_all(root_);
  }

  // A fresh folder for one case, with the fault armed for files in it.
  fs::path CaseFolder(const std::string& name, const char* fault) {
    fs::path folder = root_ / name;
    fs::create_directories(folder);
    ::setenv("ROWSMITH_FAULT_PATH", (folder.string() + "/").c_str(), 1);
    ::setenv("ROWSMITH_FAULT", fault, 1);
    return folder;
  }
  void Disarm() { ::unsetenv("ROWSMITH_FAULT"); }

  fs::path root_;
};

TEST_F(WriteFaultTest, ARunWritesEveryByteOrReportsTheFaultWithWholeRecords) {
  const ItemTable items =
      testing::Table({testing::Item(1, DT_SERIAL, 8, 1, 1), testing::Item(2, DT_HIRAGANA, 12),
                      testing::Item(3, DT_POSTAL)});
  for (int genType = GEN_CSV_EASY; genType <= GEN_TEXT_ITEMS; ++genType) {
    for (const FaultCase& c : kRunFaults) {
      SCOPED_TRACE(std::string(c.fault) + " in GenType " + std::to_string(genType));
      const fs::path folder = CaseFolder(std::to_string(genType) + "_" + c.fault, c.fault);
      rowsmith::Setup setup;
      setup.recordCountText = std::to_string(c.records);
      setup.itemCountText = "10";
      setup.outputNameText = "out";
      setup.genType = genType;
      setup.items = items;
      ScriptedHost host;
      std::atomic<int32_t> busy{1};
      DriveMap drives(folder.string());
      FixedClock clock(testing::kMarch5th2024);
      RunResult result = GenerateThreadProc(setup, busy, host, {clock, drives});
      Disarm();

      const std::string file =
          testing::ReadFileBytes((folder / result.completedName.substr(3)).string());
      const std::string whole = testing::WriteToString(genType, c.records, 10, items);
      if (c.succeeds) {
        EXPECT_EQ(result.outcome, RunOutcome::Done);
        EXPECT_TRUE(file == whole) << file.size() << " bytes of " << whole.size();
        continue;
      }
      EXPECT_EQ(result.outcome, RunOutcome::Failed);
      EXPECT_EQ(host.Messages(), (std::vector<std::string>{std::string(msg::kWriteError),
                                                           std::string(msg::kGenerationError)}));
      EXPECT_TRUE(whole.starts_with(file));
      EXPECT_TRUE(file.empty() || file.ends_with("\r\n")) << file.size() << " bytes";
    }
  }
}

TEST_F(WriteFaultTest, ASaveReplacesTheFileWholeOrLeavesTheOldOne) {
  const FaultCase kSaveFaults[] = {
      {"short:1", 0, true}, {"short:7", 0, true}, {"eintr:2", 0, true}, {"enospc:100", 0, false},
      {"eio:50", 0, false}, {"close", 0, false},  {"fsync", 0, false},  {"chmod", 0, false},
  };
  rowsmith::Setup setup;
  setup.recordCountText = "1000";
  setup.itemCountText = "3";
  setup.outputNameText = "c:\\data\\out.csv";
  setup.genType = GEN_CSV_QUOTED;
  for (int k = 1; k <= 40; ++k) setup.items.Add(testing::Item(k, DT_HIRAGANA, 12));
  FormattedSettings formatted = FormatSettings(setup);
  const std::string saved =
      std::accumulate(formatted.writes.begin(), formatted.writes.end(), std::string());
  const std::string old = "[ROWSMITH_DEFINE_FILE2]\r\n5\r\n1\r\nold\r\n4\r\n";

  for (const FaultCase& c : kSaveFaults) {
    SCOPED_TRACE(c.fault);
    const fs::path folder = CaseFolder(std::string("save_") + c.fault, "none");
    const std::string path = (folder / "ROWSMITH.ini").string();
    testing::WriteFileBytes(path, old);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    ::setenv("ROWSMITH_FAULT", c.fault, 1);
    ScriptedHost host;
    bool ok = SaveSettingsFile(path, setup, host);
    Disarm();

    EXPECT_EQ(ok, c.succeeds);
    EXPECT_EQ(testing::ReadFileBytes(path), c.succeeds ? saved : old);
    EXPECT_EQ(
        host.Messages(),
        std::vector<std::string>{std::string(c.succeeds ? msg::kSettingsSaved : msg::kWriteError)});
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "a temporary file was left behind";
  }
}

// The built command under the shim: a full disk and a failing close end it
// with status 1 and the messages, never "作成しました".
TEST_F(WriteFaultTest, TheBatchCommandReportsAFullDiskAndAFailingClose) {
  struct BatchCase {
    const char* fault;
    int error;  // the reason the command names
  };
  for (BatchCase c : {BatchCase{"enospc:1572869", ENOSPC}, BatchCase{"close", EIO}}) {
    const char* fault = c.fault;
    SCOPED_TRACE(fault);
    const fs::path folder = CaseFolder(std::string("batch_") + fault, "none");
    rowsmith::Setup setup;
    setup.recordCountText = "100000";
    setup.itemCountText = "5";
    setup.outputNameText = (folder / "out.csv").string();
    FormattedSettings formatted = FormatSettings(setup);
    const std::string settings = (root_ / (std::string(fault) + ".ini")).string();
    testing::WriteFileBytes(
        settings, std::accumulate(formatted.writes.begin(), formatted.writes.end(), std::string()));
    ::setenv("ROWSMITH_FAULT", fault, 1);
    testing::BatchResult result =
        testing::BatchProcess({"-y", settings}, folder.string(), root_.string()).Wait();
    Disarm();

    EXPECT_EQ(result.exitStatus, 1);
    const std::string out = (folder / "out.csv").string();
    const std::string file = testing::ReadFileBytes((folder / "out.csv").string());
    // The partial file is named with its size.
    EXPECT_EQ(result.err, "rowsmith-batch: " + std::string(msg::kWriteError) +
                              "\nrowsmith-batch: " + out + ": " + std::strerror(c.error) +
                              "\nrowsmith-batch: " + std::string(msg::kGenerationError) +
                              "\nrowsmith-batch: 途中までのファイル【" + out + "】（" +
                              std::to_string(file.size()) + "バイト）が残っています。\n");
    EXPECT_TRUE(testing::WriteToString(GEN_CSV_EASY, 100000, 5).starts_with(file));
    EXPECT_TRUE(file.ends_with("\r\n")) << file.size() << " bytes";
  }
}

}  // namespace
}  // namespace rowsmith
