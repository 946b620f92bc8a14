// The whole run through a scripted host: checks and their messages, the name,
// the overwrite question, progress, cancellation, and failing writes and closes.
#include "engine/generation_run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "engine/byte_sink.h"
#include "engine/record_preview.h"
#include "engine_test_util.h"
#include "model/data_type.h"
#include "model/messages.h"

namespace rowsmith {
namespace {

namespace fs = std::filesystem;
using testing::HostCall;
using testing::ScriptedHost;
using testing::Slurp;

HostCall Message(std::string_view text, MessageIcon icon) {
  return {HostCall::Message, std::string(text), icon};
}
HostCall Question(std::string_view text) {
  return {HostCall::Question, std::string(text), MessageIcon::Question};
}
HostCall Caption() {
  return {HostCall::ButtonCaption, std::string(msg::kButtonStart)};
}
HostCall Range() {
  return {HostCall::ProgressRange, {}, MessageIcon::Information, 0, 100};
}
HostCall Position(int p) {
  return {HostCall::ProgressPos, {}, MessageIcon::Information, p};
}

Setup MakeSetup(std::string records, std::string items, std::string name, int genType) {
  Setup setup;
  setup.recordCountText = std::move(records);
  setup.itemCountText = std::move(items);
  setup.outputNameText = std::move(name);
  setup.genType = genType;
  return setup;
}

OutputTarget ExactPath(const fs::path& path) {
  return {OutputTarget::Kind::ExactPath, path.string()};
}

class GenerationRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("rowsmith_run_" + std::to_string(getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // `threads` 0 is one per usable processor, as the window runs.
  RunResult Run(const rowsmith::Setup& setup, RunHost& host, const OutputOpener* opener = nullptr,
                OutputTarget target = {}, int threads = 0) {
    busy_ = 1;
    DriveMap drives(root_.string());
    FixedClock clock(testing::kMarch5th2024);
    RunEnvironment env{clock, drives, opener, target};
    env.threads = threads;
    env.offerToMakeFolder = offerToMakeFolder_;
    RunResult result = GenerateThreadProc(setup, busy_, host, env);
    EXPECT_EQ(busy_.load(), 0);
    return result;
  }
  RunResult Run(const rowsmith::Setup& setup) { return Run(setup, host_); }

  bool DirectoryIsEmpty() const { return fs::is_empty(root_); }

  fs::path root_;
  bool offerToMakeFolder_ = false;  // as the window runs; rowsmith-batch does not
  std::atomic<int32_t> busy_{0};
  ScriptedHost host_;
};

struct RefusalCase {
  const char* records;
  const char* items;
  const char* name;
  std::string_view message;
  bool sizeOver;
};

class RunRefusalTest : public GenerationRunTest,
                       public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RunRefusalTest, WarnsAndTouchesNoFile) {
  const RefusalCase& c = GetParam();
  RunResult result = Run(MakeSetup(c.records, c.items, c.name, GEN_TEXT_ZERO));
  EXPECT_EQ(result.outcome, RunOutcome::Refused);
  std::vector<HostCall> expected{Message(c.message, MessageIcon::Warning)};
  if (c.sizeOver) expected.push_back({HostCall::SizeText, std::string(msg::kSizeOverText)});
  expected.push_back(Caption());
  EXPECT_EQ(host_.Calls(), expected);
  EXPECT_TRUE(DirectoryIsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Checks, RunRefusalTest,
    ::testing::Values(RefusalCase{"0", "1", "a", msg::kRecordCountBelowOne, false},
                      RefusalCase{"", "1", "a", msg::kRecordCountBelowOne, false},
                      RefusalCase{"-5", "1", "a", msg::kRecordCountBelowOne, false},
                      // The record count is checked first, the item count second.
                      RefusalCase{"3", "0", "", msg::kItemCountBelowOne, false},
                      RefusalCase{"62500000", "1000", "a", msg::kSizeOverLimit, true},
                      RefusalCase{"2147483647", "2147483647", "a", msg::kSizeOverLimit, true},
                      RefusalCase{"1", "1", "", msg::kFileNameEmpty, false}));

// 基準日時 fixes the moment of the dates and times of the seventeen, the birth
// dates and the ages, for the run and the preview alike, whatever the clock.
TEST_F(GenerationRunTest, TheSetUpsFixedMomentWinsOverTheClock) {
  rowsmith::Setup setup = MakeSetup("300", "8", "moment", GEN_CSV_QUOTED);
  for (int32_t type = DT_DATE1; type <= DT_DATETIME2; ++type) {
    setup.items.Add(testing::Item(type - DT_DATE1 + 1, type));
  }
  setup.items.Add(testing::ItemWith(7, DT_BIRTH_DATE, "min_age=30;max_age=30"));
  setup.items.Add(testing::ItemWith(8, DT_AGE, "min_age=30;max_age=30"));
  setup.options.now = 1955869200;  // 2031-12-24 09:00:00; the run's clock says 2024-03-05
  const std::string dates =
      R"("2031/12/24","20311224","09:00:00","090000","2031/12/24 09:00:00","20311224090000",")";

  ASSERT_EQ(Run(setup, host_, nullptr, {}, 2).outcome, RunOutcome::Done);
  const std::string file = Slurp(root_ / "moment.csv");
  size_t lines = 0;
  for (size_t at = 0; at < file.size(); at = file.find("\r\n", at) + 2, ++lines) {
    ASSERT_EQ(file.compare(at, dates.size(), dates), 0) << file.substr(at, 120);
    // Thirty at that moment: born from 2000-12-25 to 2001-12-24.
    const std::string born = file.substr(at + dates.size(), 10);
    EXPECT_TRUE(born >= "2000/12/25" && born <= "2001/12/24") << born;
    EXPECT_EQ(file.compare(at + dates.size() + 10, 6, R"(","30")"), 0);
  }
  EXPECT_EQ(lines, 300u);
  FixedClock otherDay(0);
  EXPECT_EQ(PreviewRecords(setup, 300, otherDay).bytes, file);

  // Without it, the clock's moment as before.
  setup.options.now.reset();
  EXPECT_TRUE(PreviewRecords(setup, 1, otherDay).bytes.starts_with(R"("1970/01/01","19700101")"));
}

TEST_F(GenerationRunTest, WritesTheFileAndReportsIt) {
  RunResult result = Run(MakeSetup("2", "3", "test", GEN_CSV_EASY));
  EXPECT_EQ(result.outcome, RunOutcome::Done);
  EXPECT_EQ(result.completedName, "c:\\test.csv");
  EXPECT_EQ(result.recordsWritten, 2);
  EXPECT_EQ(Slurp(root_ / "test.csv"),
            "\"00000001.0001\",\"00000001.0002\",\"00000001.0003\"\r\n"
            "\"00000002.0001\",\"00000002.0002\",\"00000002.0003\"\r\n");
  // The message names the file where it is, not its Windows form.
  EXPECT_EQ(host_.Calls(), (std::vector<HostCall>{
                               Range(),
                               Message("【" + (root_ / "test.csv").string() + "】を作成しました。",
                                       MessageIcon::Information),
                               Caption(), Position(0)}));
}

TEST_F(GenerationRunTest, NativeNamesGetOnlyTheExtension) {
  std::string name = (root_ / "native").string();
  RunResult result = Run(MakeSetup("1", "2", name, GEN_TEXT_SPACE));
  EXPECT_EQ(result.completedName, name + ".txt");
  EXPECT_EQ(Slurp(name + ".txt"), "  \r\n");
  EXPECT_EQ(host_.Messages(), std::vector<std::string>{"【" + name + ".txt】を作成しました。"});
}

// The run completes the name once: a part's file takes ".partK-of-N" when the
// target says so, and only its own records; the whole run's name never does.
TEST_F(GenerationRunTest, APartsFileIsNamedWhenTheTargetNamesParts) {
  struct Case {
    bool namesPart;
    RunPart part;
    std::string file;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {true, {2, 3}, "test.part2-of-3.txt", "  \r\n"},
      {true, {1, 1}, "test.part1-of-1.txt", "  \r\n  \r\n  \r\n"},
      {false, {2, 3}, "test.txt", "  \r\n"},
  };
  for (const Case& c : cases) {
    busy_ = 1;
    DriveMap drives(root_.string());
    FixedClock clock(0);
    OutputTarget target;
    target.namesPart = c.namesPart;
    RunEnvironment env{clock, drives, nullptr, target};
    env.part = c.part;
    const RunResult result =
        GenerateThreadProc(MakeSetup("3", "2", "test", GEN_TEXT_SPACE), busy_, host_, env);
    EXPECT_EQ(result.outcome, RunOutcome::Done) << c.file;
    EXPECT_EQ(result.completedName, "c:\\" + c.file);
    EXPECT_EQ(Slurp(root_ / c.file), c.bytes);
    fs::remove(root_ / c.file);
  }
}

TEST_F(GenerationRunTest, AnExistingFileIsKeptWhenTheAnswerIsNo) {
  std::ofstream(root_ / "keep.txt") << "precious";
  RunResult result = Run(MakeSetup("5", "5", "keep", GEN_TEXT_ZERO));
  EXPECT_EQ(result.outcome, RunOutcome::Declined);
  EXPECT_EQ(Slurp(root_ / "keep.txt"), "precious");
  EXPECT_EQ(host_.Calls(),
            (std::vector<HostCall>{Question("【" + (root_ / "keep.txt").string() +
                                            "】がすでに存在します。\n\n上書きしますか？"),
                                   Caption()}));
}

TEST_F(GenerationRunTest, AnExistingFileIsRewrittenWhenTheAnswerIsYes) {
  std::ofstream(root_ / "over.txt") << "a much longer old content";
  host_.AnswerNext(true);
  RunResult result = Run(MakeSetup("3", "5", "over", GEN_TEXT_ZERO));
  EXPECT_EQ(result.outcome, RunOutcome::Done);
  EXPECT_EQ(Slurp(root_ / "over.txt"), "00000\r\n00000\r\n00000\r\n");
}

TEST_F(GenerationRunTest, ATooLongNameIsRefusedNotCut) {
  // "c:\" + 248 + ".csv" is 255 bytes: accepted; one more is refused.
  EXPECT_EQ(Run(MakeSetup("1", "1", std::string(248, 'n'), GEN_CSV_EASY)).outcome,
            RunOutcome::Done);
  ScriptedHost host;
  RunResult result = Run(MakeSetup("1", "1", std::string(249, 'm'), GEN_CSV_EASY), host);
  EXPECT_EQ(result.outcome, RunOutcome::OpenFailed);
  EXPECT_EQ(host.Calls(), (std::vector<HostCall>{
                              Message(msg::kOutputNameTooLong, MessageIcon::Warning), Caption()}));
  EXPECT_FALSE(fs::exists(root_ / (std::string(249, 'm') + ".csv")));
}

TEST_F(GenerationRunTest, UnopenableNamesGetTheOpenFailure) {
  // A name that maps to a path carries the path and the system's reason.
  struct Case {
    const char* name;
    std::string detail;
  };
  for (const Case& c : {Case{"D:\\out\\x.csv", ""},
                        Case{"c:\\missing\\x.csv", (root_ / "missing" / "x.csv").string() +
                                                       ": No such file or directory"}}) {
    ScriptedHost host;
    EXPECT_EQ(Run(MakeSetup("1", "1", c.name, GEN_CSV_EASY), host).outcome, RunOutcome::OpenFailed);
    HostCall failure = Message(msg::kOutputOpenFailed, MessageIcon::Error);
    failure.detail = c.detail;
    EXPECT_EQ(host.Calls(), (std::vector<HostCall>{failure, Caption()}));
  }
  EXPECT_TRUE(DirectoryIsEmpty());
}

// The window offers to make a missing output folder; No leaves everything as
// it was, Yes makes the folders on the way and writes the file. A file in the
// way is no missing folder: the open fails as without the offer.
TEST_F(GenerationRunTest, AMissingFolderIsOfferedToBeMadeWhereTheCallerAsks) {
  offerToMakeFolder_ = true;
  const fs::path folder = root_ / "new" / "deeper";
  const HostCall question =
      Question("出力先のフォルダ【" + folder.string() + "】がありません。\n\n作成しますか？");
  {
    ScriptedHost host;
    host.AnswerNext(false);
    EXPECT_EQ(Run(MakeSetup("2", "3", "new\\deeper\\x", GEN_TEXT_ZERO), host).outcome,
              RunOutcome::Declined);
    EXPECT_EQ(host.Calls(), (std::vector<HostCall>{question, Caption()}));
    EXPECT_TRUE(DirectoryIsEmpty());
  }
  {
    ScriptedHost host;
    host.AnswerNext(true);
    EXPECT_EQ(Run(MakeSetup("2", "3", "new\\deeper\\x", GEN_TEXT_ZERO), host).outcome,
              RunOutcome::Done);
    ASSERT_FALSE(host.Calls().empty());
    EXPECT_EQ(host.Calls().front(), question);
    EXPECT_EQ(Slurp(folder / "x.txt"), "000\r\n000\r\n");
  }
  {
    std::ofstream(root_ / "plain") << "a file";
    ScriptedHost host;
    EXPECT_EQ(Run(MakeSetup("1", "1", "plain\\x", GEN_CSV_EASY), host).outcome,
              RunOutcome::OpenFailed);
    HostCall failure = Message(msg::kOutputOpenFailed, MessageIcon::Error);
    failure.detail = (root_ / "plain" / "x.csv").string() + ": Not a directory";
    EXPECT_EQ(host.Calls(), (std::vector<HostCall>{failure, Caption()}));
  }
}

// Neither a folder nor a name that ends in a separator is asked about: no
// answer could make them a file.
TEST_F(GenerationRunTest, FoldersAreRefusedBeforeAnyQuestion) {
  fs::create_directories(root_ / "sub.csv");
  fs::create_directories(root_ / "dir");
  struct Case {
    const char* what;
    std::string typed;
    OutputTarget target;
    HostCall refusal;
  };
  HostCall isFolder = Message(msg::kOutputOpenFailed, MessageIcon::Error);
  isFolder.detail = root_.string() + ": Is a directory";
  HostCall subIsFolder = isFolder;
  subIsFolder.detail = (root_ / "sub.csv").string() + ": Is a directory";
  const OutputTarget setupName;  // the name in the set-up
  const HostCall noName = Message(msg::kFileNameEmpty, MessageIcon::Warning);
  const std::vector<Case> cases = {
      {"exact path of a folder", "x", ExactPath(root_), isFolder},
      {"typed name of a folder", "sub", setupName, subIsFolder},
      {"typed folder", "sub\\", setupName, noName},
      {"drive alone", "c:\\", setupName, noName},
      {"folder with a slash", "dir/", setupName, noName},
      {"native folder", root_.string() + "/", setupName, noName},
      {"exact path with a slash", "x", ExactPath(root_.string() + "/dir/"), noName},
  };
  for (const Case& c : cases) {
    ScriptedHost host;
    host.AnswerNext(true);
    RunResult result = Run(MakeSetup("1", "1", c.typed, GEN_CSV_EASY), host, nullptr, c.target);
    EXPECT_NE(result.outcome, RunOutcome::Done) << c.what;
    EXPECT_EQ(host.Calls(), (std::vector<HostCall>{c.refusal, Caption()})) << c.what;
  }
  // Only the two folders: no hidden ".csv" anywhere.
  EXPECT_EQ(std::distance(fs::recursive_directory_iterator(root_), {}), 2);
}

// The second byte of ソ is 0x5C, the backslash's byte, yet the name ends in a character.
TEST_F(GenerationRunTest, ANameEndingInADoubleByteCharacterIsAFile) {
  RunResult result = Run(MakeSetup("1", "1", "\x83\x5C", GEN_TEXT_ZERO));
  EXPECT_EQ(result.outcome, RunOutcome::Done);
  EXPECT_EQ(Slurp(root_ / "ソ.txt"), "0\r\n");
}

// The settings file a run was made from is never its output, whatever the
// answer to the overwrite question would be; the message names both.
TEST_F(GenerationRunTest, TheSettingsFileIsNeverTheOutput) {
  const fs::path settings = root_ / "set.csv";
  fs::create_symlink(settings, root_ / "link.csv");
  struct Case {
    const char* what;
    std::string typed;
    OutputTarget target;
    std::string output;  // as the message names it
    bool exists;
  };
  const OutputTarget setupName;  // the name in the set-up
  const std::vector<Case> cases = {
      {"exact path", "x", ExactPath(settings), settings.string(), true},
      {"typed name", "set", setupName, settings.string(), true},
      {"another spelling", "x", ExactPath(root_ / "." / "set.csv"),
       (root_ / "." / "set.csv").string(), true},
      {"a link to it", "link", setupName, (root_ / "link.csv").string(), true},
      {"not there yet", "x", ExactPath(root_ / "sub" / ".." / "gone.csv"),
       (root_ / "sub" / ".." / "gone.csv").string(), false},
  };
  for (const Case& c : cases) {
    if (c.exists) {
      std::ofstream(settings) << "[ROWSMITH_DEFINE_FILE2]\r\n";
    } else {
      fs::remove(settings);
    }
    ScriptedHost host;
    host.AnswerNext(true);
    DriveMap drives(root_.string());
    FixedClock clock(0);
    RunEnvironment env{clock, drives, nullptr, c.target};
    env.settingsFile = c.exists ? settings.string() : (root_ / "gone.csv").string();
    busy_ = 1;
    RunResult result =
        GenerateThreadProc(MakeSetup("3", "3", c.typed, GEN_CSV_EASY), busy_, host, env);
    EXPECT_EQ(result.outcome, RunOutcome::Refused) << c.what;
    const std::string text = "出力ファイル【" + c.output + "】は、実行中の設定ファイル【" +
                             env.settingsFile +
                             "】と同じファイルです。\n\n設定ファイルを上書きしないよう、"
                             "別の出力ファイル名を指定して下さい。";
    EXPECT_EQ(host.Calls(), (std::vector<HostCall>{Message(text, MessageIcon::Error), Caption()}))
        << c.what;
    if (c.exists) {
      EXPECT_EQ(Slurp(settings), "[ROWSMITH_DEFINE_FILE2]\r\n") << c.what;
    }
  }
  EXPECT_FALSE(fs::exists(root_ / "gone.csv"));
  // Any other output is written as usual.
  std::ofstream(settings) << "[ROWSMITH_DEFINE_FILE2]\r\n";
  ScriptedHost host;
  DriveMap drives(root_.string());
  FixedClock clock(0);
  RunEnvironment env{clock, drives, nullptr, {}};
  env.settingsFile = settings.string();
  busy_ = 1;
  EXPECT_EQ(
      GenerateThreadProc(MakeSetup("3", "3", "other", GEN_CSV_EASY), busy_, host, env).outcome,
      RunOutcome::Done);
}

struct ProgressCase {
  int records;
  int lastPosition;  // positions 1..lastPosition, none when 0
};

class RunProgressTest : public GenerationRunTest,
                        public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(RunProgressTest, SendsPositionsByTheHundredthOfTheRecords) {
  const ProgressCase& c = GetParam();
  Run(MakeSetup(std::to_string(c.records), "1", "p", GEN_TEXT_ZERO));
  std::vector<HostCall> expected;
  for (int p = 1; p <= c.lastPosition; ++p) expected.push_back(Position(p));
  expected.push_back(Position(0));  // the reset at the end
  EXPECT_EQ(host_.CallsOf(HostCall::ProgressPos), expected);
}

INSTANTIATE_TEST_SUITE_P(Counts, RunProgressTest,
                         ::testing::Values(ProgressCase{99, 0}, ProgressCase{100, 100},
                                           ProgressCase{150, 150}, ProgressCase{250, 125},
                                           ProgressCase{1000, 100}));

// Clears the busy flag, as the cancel button does, when position `at` arrives.
class CancellingHost final : public RunHost {
 public:
  CancellingHost(std::atomic<int32_t>& busy, int at) : busy_(busy), at_(at) {}
  void ShowMessage(std::string_view text, MessageIcon) override { messages.emplace_back(text); }
  void ShowDetailedMessage(std::string_view text, MessageIcon, std::string_view detail) override {
    messages.emplace_back(text);
    details.emplace_back(detail);
  }
  bool AskYesNo(std::string_view) override { return true; }
  void SetSizeText(std::string_view) override {}
  void SetProgressRange(int, int) override {}
  void SetProgressPos(int position) override {
    if (position == at_) busy_.store(0);
  }
  void SetButtonCaption(std::string_view) override {}
  std::vector<std::string> messages;
  std::vector<std::string> details;

 private:
  std::atomic<int32_t>& busy_;
  int at_;
};

// One thread polls after every record (more threads after every chunk).
TEST_F(GenerationRunTest, CancelStopsAfterTheRecordInProgress) {
  for (int genType : {GEN_CSV_EASY, GEN_TEXT_RANDOM, GEN_TEXT_ITEMS}) {
    CancellingHost host(busy_, 7);
    RunResult result = Run(MakeSetup("100", "4", "cancel", genType), host, nullptr, {}, 1);
    EXPECT_EQ(result.outcome, RunOutcome::Cancelled);
    EXPECT_EQ(result.recordsWritten, 7);
    EXPECT_EQ(host.messages, std::vector<std::string>{std::string(msg::kCancelled)});
    std::string all = testing::WriteToString(genType, 100, 4);
    std::string file = Slurp(root_ / result.completedName.substr(3));
    size_t end = 0;
    for (int k = 0; k < 7; ++k) end = all.find("\r\n", end) + 2;
    EXPECT_EQ(file, all.substr(0, end)) << genType;
    // The file left behind is named with its size.
    EXPECT_EQ(host.details,
              std::vector<std::string>{"途中までのファイル【" + result.outputPath + "】（" +
                                       std::to_string(file.size()) + "バイト）が残っています。"});
  }
}

TEST_F(GenerationRunTest, ACancelBeforeTheWriterStillWritesOneRecord) {
  CancellingHost host(busy_, -1);
  busy_ = 0;
  DriveMap drives(root_.string());
  FixedClock clock(0);
  RunResult result =
      GenerateThreadProc(MakeSetup("50", "3", "one", GEN_TEXT_ZERO), busy_, host, {clock, drives});
  EXPECT_EQ(result.outcome, RunOutcome::Cancelled);
  EXPECT_EQ(Slurp(root_ / "one.txt"), "000\r\n");
}

// The window's way: the run on its own thread, the flag cleared from another.
TEST_F(GenerationRunTest, CancelFromAnotherThreadLeavesWholeRecords) {
  class HandshakeHost final : public RunHost {
   public:
    void ShowMessage(std::string_view, MessageIcon) override {}
    bool AskYesNo(std::string_view) override { return true; }
    void SetSizeText(std::string_view) override {}
    void SetProgressRange(int, int) override {}
    void SetProgressPos(int position) override {
      if (position != 30) return;
      reached.set_value();
      resume.get_future().wait();
    }
    void SetButtonCaption(std::string_view) override {}
    std::promise<void> reached, resume;
  } host;

  DriveMap drives(root_.string());
  FixedClock clock(0);
  // 300,000 lines of 12 bytes before the cancel: several blocks go through the
  // block writer's own thread first.
  rowsmith::Setup setup = MakeSetup("1000000", "10", "thread", GEN_TEXT_RANDOM);
  busy_ = 1;
  RunResult result;
  std::thread worker([&] {
    RunEnvironment env{clock, drives};
    env.threads = 1;
    result = GenerateThreadProc(setup, busy_, host, env);
  });
  host.reached.get_future().wait();
  busy_.store(0);  // the cancel button
  host.resume.set_value();
  worker.join();
  EXPECT_EQ(result.outcome, RunOutcome::Cancelled);
  EXPECT_EQ(result.recordsWritten, 300000);
  EXPECT_TRUE(Slurp(root_ / "thread.txt") == testing::WriteToString(GEN_TEXT_RANDOM, 300000, 10));
}

TEST_F(GenerationRunTest, AFullDeviceGivesTheWriteErrorThenTheRunError) {
  fs::create_symlink("/dev/full", root_ / "full.csv");
  host_.AnswerNext(true);
  RunResult result = Run(MakeSetup("3", "3", "full", GEN_CSV_EASY));
  EXPECT_EQ(result.outcome, RunOutcome::Failed);
  // The write error says where and why; a device keeps no partial file to name.
  HostCall writeError = Message(msg::kWriteError, MessageIcon::Error);
  writeError.detail = (root_ / "full.csv").string() + ": No space left on device";
  EXPECT_EQ(host_.Calls(),
            (std::vector<HostCall>{Question("【" + (root_ / "full.csv").string() +
                                            "】がすでに存在します。\n\n上書きしますか？"),
                                   Range(), writeError,
                                   Message(msg::kGenerationError, MessageIcon::Error), Caption(),
                                   Position(0)}));
}

// An output that takes `writeLimit` bytes; the write that would pass the limit
// fails, after taking the bytes up to it when `takesPart` (as a disk that fills
// in mid-write does). Its close can fail, and a failed write can be one that
// gave up on a stop request.
struct Faults {
  size_t writeLimit = SIZE_MAX;
  bool takesPart = false;
  bool closeFails = false;
  bool stoppedOnRequest = false;
};

class FaultyOpener final : public OutputOpener {
 public:
  explicit FaultyOpener(Faults faults) : faults_(faults) {}
  std::unique_ptr<OutputStream> Open(const std::string&) const override {
    struct Stream final : OutputStream {
      Stream(const FaultyOpener& o) : opener(o) {}
      bool Write(const char* data, size_t size) override {
        std::string& written = opener.written;
        const size_t limit = opener.faults_.writeLimit;
        if (written.size() + size <= limit) {
          written.append(data, size);
          return true;
        }
        if (opener.faults_.takesPart) written.append(data, limit - written.size());
        return false;
      }
      void CutTo(uint64_t size) override {
        if (size < opener.written.size()) opener.written.resize(size);
      }
      bool StoppedOnRequest() const override { return opener.faults_.stoppedOnRequest; }
      uint64_t BytesTaken() const override { return opener.written.size(); }
      bool Close() override { return !opener.faults_.closeFails; }
      const FaultyOpener& opener;
    };
    return std::make_unique<Stream>(*this);
  }
  mutable std::string written;

 private:
  Faults faults_;
};

TEST_F(GenerationRunTest, AFailedCloseIsAFailedRun) {
  FaultyOpener opener({.closeFails = true});
  RunResult result = Run(MakeSetup("2", "1", "closing", GEN_TEXT_ZERO), host_, &opener);
  EXPECT_EQ(result.outcome, RunOutcome::Failed);
  EXPECT_EQ(opener.written, "0\r\n0\r\n");
  EXPECT_EQ(host_.Messages(), (std::vector<std::string>{std::string(msg::kWriteError),
                                                        std::string(msg::kGenerationError)}));
}

TEST_F(GenerationRunTest, AWriteFailureLateInTheRunStopsIt) {
  // Megabytes of lines, and a disk that takes only the first block: ready-made
  // lines (blanks) and lines built record by record (CSV, written by the block
  // writer's thread, or built in chunks on several threads) all stop there, on
  // a whole line, also when a line is longer than a piece (9,999 columns:
  // 159,985 bytes, six to a block).
  struct Case {
    int genType;
    const char* items;
    size_t lineBytes;
    size_t leastWritten;
  };
  for (int threads : {1, 2}) {
    for (Case c : {Case{GEN_TEXT_SPACE, "8", 10, BlockBuffer::kBlockBytes},
                   Case{GEN_CSV_EASY, "3", 49, BlockBuffer::kBlockBytes - 49},
                   Case{GEN_CSV_EASY, "9999", 159985, 6 * 159985}}) {
      ScriptedHost host;
      FaultyOpener opener({.writeLimit = BlockBuffer::kBlockBytes + BlockBuffer::kMaxPiece});
      RunResult result =
          Run(MakeSetup("300000", c.items, "late", c.genType), host, &opener, {}, threads);
      EXPECT_EQ(result.outcome, RunOutcome::Failed);
      EXPECT_GE(opener.written.size(), c.leastWritten) << threads;
      EXPECT_EQ(opener.written.size() % c.lineBytes, 0u) << threads;
      EXPECT_EQ(host.Messages(), (std::vector<std::string>{std::string(msg::kWriteError),
                                                           std::string(msg::kGenerationError)}));
    }
  }
}

// A disk that fills in the middle of a write takes part of it: the file is cut
// back to the records before that write, for every GenType, also when a line
// is longer than a block and goes out in several writes.
TEST_F(GenerationRunTest, AWriteThatTakesPartOfItsBytesLeavesWholeRecords) {
  struct Case {
    int genType;
    const char* records;
    const char* items;
    size_t writeLimit;
  };
  const ItemTable items =
      testing::Table({testing::Item(1, DT_SERIAL, 8, 1, 1), testing::Item(2, DT_HIRAGANA, 12)});
  const size_t block = BlockBuffer::kBlockBytes;
  for (Case c : {Case{GEN_CSV_EASY, "100000", "5", 2 * block + 20},
                 Case{GEN_CSV_QUOTED, "100000", "2", 2 * block + 7},
                 Case{GEN_CSV_BARE, "300000", "2", 2 * block + 1},
                 Case{GEN_TEXT_ZERO, "200000", "98", 2 * block + 20},
                 Case{GEN_TEXT_SPACE, "200000", "98", 3 * block + 99},
                 Case{GEN_TEXT_RANDOM, "100000", "33", 2 * block + 5},
                 Case{GEN_TEXT_ITEMS, "300000", "20", 2 * block + 11},
                 // Lines of 3 MB and 1.6 MB: a whole line takes several writes.
                 Case{GEN_TEXT_ZERO, "3", "3000000", 4 * block},
                 Case{GEN_CSV_EASY, "3", "100000", 2 * block + 3}}) {
    for (int threads : {1, 2}) {
      SCOPED_TRACE(std::to_string(c.genType) + " with " + c.items + " columns, threads " +
                   std::to_string(threads));
      rowsmith::Setup setup = MakeSetup(c.records, c.items, "torn", c.genType);
      setup.items = items;
      ScriptedHost host;
      FaultyOpener opener({.writeLimit = c.writeLimit, .takesPart = true});
      RunResult result = Run(setup, host, &opener, {}, threads);
      EXPECT_EQ(result.outcome, RunOutcome::Failed);
      EXPECT_EQ(host.Messages(), (std::vector<std::string>{std::string(msg::kWriteError),
                                                           std::string(msg::kGenerationError)}));
      const std::string whole = testing::WriteToString(c.genType, std::stoll(c.records),
                                                       std::stoll(c.items), setup.items);
      const std::string& file = opener.written;
      EXPECT_GT(file.size(), 0u);
      EXPECT_LT(file.size(), c.writeLimit);
      EXPECT_TRUE(file.ends_with("\r\n")) << file.size() << " bytes";
      EXPECT_TRUE(whole.starts_with(file));
    }
  }
}

// A write that gave up because the command line was told to stop (Ctrl-C on a
// pipe that does not drain) ends the run as cancelled, not as a write error.
TEST_F(GenerationRunTest, AWriteStoppedOnRequestIsACancel) {
  FaultyOpener opener({.writeLimit = 10, .stoppedOnRequest = true});
  RunResult result = Run(MakeSetup("100000", "3", "stopped", GEN_CSV_EASY), host_, &opener);
  EXPECT_EQ(result.outcome, RunOutcome::Cancelled);
  EXPECT_EQ(host_.Messages(), std::vector<std::string>{std::string(msg::kCancelled)});
  EXPECT_EQ(opener.written, "");
}

// Removes the output when position `at` arrives, as removing its folder would.
class RemovingHost final : public RunHost {
 public:
  RemovingHost(fs::path doomed, int at) : doomed_(std::move(doomed)), at_(at) {}
  void ShowMessage(std::string_view text, MessageIcon) override { messages.emplace_back(text); }
  bool AskYesNo(std::string_view) override { return true; }
  void SetSizeText(std::string_view) override {}
  void SetProgressRange(int, int) override {}
  void SetProgressPos(int position) override {
    if (position == at_) fs::remove_all(doomed_);
  }
  void SetButtonCaption(std::string_view) override {}
  std::vector<std::string> messages;

 private:
  fs::path doomed_;
  int at_;
};

TEST_F(GenerationRunTest, AnOutputRemovedDuringTheRunIsNotReportedAsWritten) {
  fs::create_directories(root_ / "sub");
  for (const fs::path& removed : {root_ / "sub", root_ / "sub" / "gone.csv"}) {
    fs::create_directories(root_ / "sub");
    RemovingHost host(removed, 40);
    RunResult result = Run(MakeSetup("1000", "3", "sub\\gone", GEN_CSV_EASY), host);
    EXPECT_EQ(result.outcome, RunOutcome::Failed) << removed;
    EXPECT_EQ(host.messages, (std::vector<std::string>{std::string(msg::kWriteError),
                                                       std::string(msg::kGenerationError)}));
  }
}

std::vector<std::string> QuestionTexts(const ScriptedHost& host) {
  std::vector<std::string> texts;
  for (const HostCall& call : host.CallsOf(HostCall::Question)) texts.push_back(call.text);
  return texts;
}

TEST_F(GenerationRunTest, AnExactPathIsWrittenAsItIsNamed) {
  // No drive, no extension, whatever the case of a suffix; the messages name it as given.
  for (const char* name : {"out.dat", "x.Csv", "no_suffix", "x.csv.txt"}) {
    ScriptedHost host;
    const fs::path path = root_ / name;
    RunResult result =
        Run(MakeSetup("2", "1", "ignored", GEN_TEXT_ZERO), host, nullptr, ExactPath(path));
    EXPECT_EQ(result.outcome, RunOutcome::Done) << name;
    EXPECT_EQ(Slurp(path), "0\r\n0\r\n") << name;
    EXPECT_EQ(host.Messages(),
              std::vector<std::string>{"【" + path.string() + "】を作成しました。"});
  }
  EXPECT_FALSE(fs::exists(root_ / "ignored.txt"));
}

TEST_F(GenerationRunTest, AnExactPathIsAskedAboutOnlyWhenItHoldsData) {
  struct Case {
    const char* what;
    fs::path path;
    bool asked;
  };
  std::ofstream(root_ / "kept.csv") << "precious";
  for (const Case& c :
       {Case{"regular file", root_ / "kept.csv", true}, Case{"null device", "/dev/null", false}}) {
    ScriptedHost host;  // answers No
    RunResult result =
        Run(MakeSetup("1", "1", "ignored", GEN_CSV_EASY), host, nullptr, ExactPath(c.path));
    const std::vector<std::string> question = {"【" + c.path.string() +
                                               "】がすでに存在します。\n\n上書きしますか？"};
    EXPECT_EQ(result.outcome, c.asked ? RunOutcome::Declined : RunOutcome::Done) << c.what;
    EXPECT_EQ(QuestionTexts(host), c.asked ? question : std::vector<std::string>{}) << c.what;
  }
  EXPECT_EQ(Slurp(root_ / "kept.csv"), "precious");
}

TEST_F(GenerationRunTest, AnEmptyExactPathIsRefusedAsAnEmptyName) {
  RunResult result = Run(MakeSetup("1", "1", "ignored", GEN_CSV_EASY), host_, nullptr,
                         OutputTarget{OutputTarget::Kind::ExactPath, ""});
  EXPECT_EQ(result.outcome, RunOutcome::Refused);
  EXPECT_EQ(host_.Messages(), std::vector<std::string>{std::string(msg::kFileNameEmpty)});
  EXPECT_TRUE(DirectoryIsEmpty());
}

// Standard output as a pipe whose reader takes `takes` bytes and then goes away.
class PipeOpener final : public OutputOpener {
 public:
  explicit PipeOpener(size_t takes) : takes_(takes) {}
  std::unique_ptr<OutputStream> Open(const std::string&) const override {
    ADD_FAILURE() << "standard output was asked for";
    return nullptr;
  }
  std::unique_ptr<OutputStream> OpenStandardOutput() const override {
    struct Stream final : OutputStream {
      explicit Stream(const PipeOpener& o) : opener(o) {}
      bool Write(const char* data, size_t size) override {
        const size_t room = opener.takes_ - opener.taken.size();
        opener.taken.append(data, std::min(size, room));
        return size <= room;
      }
      void CutTo(uint64_t) override {}
      bool StoppedOnRequest() const override { return false; }
      uint64_t BytesTaken() const override { return opener.taken.size(); }
      bool Close() override { return true; }
      bool ReaderLeftAfterData() const override {
        return opener.taken.size() == opener.takes_ && opener.takes_ > 0;
      }
      const PipeOpener& opener;
    };
    return std::make_unique<Stream>(*this);
  }
  mutable std::string taken;

 private:
  size_t takes_;
};

TEST_F(GenerationRunTest, StandardOutputHasNoNameNoQuestionAndEndsQuietlyWhenItsReaderLeaves) {
  const OutputTarget stdoutTarget{OutputTarget::Kind::StandardOutput, ""};
  struct Case {
    const char* what;
    size_t readerTakes;
    RunOutcome outcome;
    std::vector<std::string> messages;
  };
  const std::vector<Case> cases = {
      {"reader takes all", SIZE_MAX, RunOutcome::Done, {}},
      {"reader leaves after a line", 4, RunOutcome::ReaderLeft, {}},
      {"reader gone before any byte",
       0,
       RunOutcome::Failed,
       {std::string(msg::kWriteError), std::string(msg::kGenerationError)}},
  };
  // The name in the settings exists and would be asked about; standard output never is.
  std::ofstream(root_ / "out.txt") << "x";
  for (const Case& c : cases) {
    ScriptedHost host;
    PipeOpener opener(c.readerTakes);
    RunResult result =
        Run(MakeSetup("300000", "3", "out", GEN_TEXT_ZERO), host, &opener, stdoutTarget);
    EXPECT_EQ(result.outcome, c.outcome) << c.what;
    EXPECT_EQ(host.Messages(), c.messages) << c.what;
    EXPECT_TRUE(QuestionTexts(host).empty()) << c.what;
    EXPECT_EQ(result.completedName, "") << c.what;
    if (c.outcome == RunOutcome::Done) {
      EXPECT_EQ(opener.taken.size(), 300000u * 5) << c.what;
    }
  }
  EXPECT_EQ(Slurp(root_ / "out.txt"), "x");
}

}  // namespace
}  // namespace rowsmith
