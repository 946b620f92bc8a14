// rowsmith-batch as a script runs it: output bytes, exit status and stderr.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>

#include "batch_fixture.h"
#include "engine/generation_run.h"
#include "model/data_type.h"
#include "model/messages.h"
#include "platform/clock.h"
#include "platform/cp932.h"
#include "platform/path_map.h"
#include "rowsmith_version.h"
#include "settings/settings_file.h"
#include "support/scripted_host.h"

namespace rowsmith {
namespace {

using testing::BatchFixture;
using testing::BatchResult;
using testing::Prefixed;
using testing::ReadFileBytes;
using testing::Said;
using testing::SetupOf;
using testing::WriteFileBytes;

// Expected stderr for a finished run: the completion message naming the file written, passed
// through Said so that each line carries the program's prefix and the text ends with a newline.
std::string Done(const std::string& completedName) {
  return Said("【" + completedName + "】を作成しました。");
}

// Joins `times` copies of s; a count of zero or below gives an empty string. For example,
// Repeat("00000\r\n", 3) is 21 bytes: three records of five zeros each.
std::string Repeat(const std::string& s, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += s;
  return out;
}

// These follow a question's last prefixed line. Without --yes, and with no terminal to ask (as
// under these tests), the answer taken is No and the run ends. With --yes the answer is Yes and
// the run goes on.
constexpr std::string_view kAutoNo = " [y/N] n (no terminal; --yes answers Yes)\n";
constexpr std::string_view kAutoYes = " [y/N] y (--yes)\n";

using BatchTest = BatchFixture;

// Each case pairs a mode with the exact bytes it must give. Text modes add .txt to the name in the
// settings and mode 1 adds .csv. For example, mode 4 with 3 records of 5 items gives three lines
// of "00000\r\n".
TEST_F(BatchTest, WritesTheFileTheSettingsDescribe) {
  struct Case {
    int genType;
    std::string records, items, extension, bytes;
  };
  const std::vector<Case> cases = {
      {4, "3", "5", ".txt", Repeat("00000\r\n", 3)},
      {5, "2", "1", ".txt", " \r\n \r\n"},
      {6, "2", "5", ".txt", "P1kAl\r\nMiG2K\r\n"},
      {1, "1", "3", ".csv", "\"00000001.0001\",\"00000001.0002\",\"00000001.0003\"\r\n"},
  };
  // Each mode writes its own name, outN, so no case finds an earlier case's file and stops at the
  // overwrite question.
  for (const Case& c : cases) {
    std::string out = InWork("out" + std::to_string(c.genType));
    // SettingsFileOf rewrites work/set.ini for every case, so each run reads only that case's
    // set-up.
    BatchResult result = Run({SettingsFileOf(SetupOf(c.records, c.items, out, c.genType))});
    EXPECT_EQ(result.exitStatus, 0) << c.genType;
    EXPECT_EQ(result.err, Done(out + c.extension));
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(ReadFileBytes(out + c.extension), c.bytes) << c.genType;
  }
}

// The window's run on the same set-up, in this process.
std::string WindowRunBytes(const std::string& settingsPath, const std::string& outputName) {
  // The run's messages and questions go to a ScriptedHost, not to a window.
  testing::ScriptedHost host;
  // Reads back the same settings file the batch run used, so both runs start from the same bytes
  // rather than from the same Setup object.
  std::optional<OpenedSettings> opened = OpenSettingsFile(settingsPath, host);
  EXPECT_TRUE(opened);
  rowsmith::Setup setup;
  ApplyOpenedSettings(*opened, setup);
  // Points the window's run at a name under root_, outside work, so its file neither overwrites
  // the batch file nor shows up in WorkNames.
  setup.outputNameText = outputName;
  std::atomic<int32_t> busy{1};
  SystemClock clock;
  DriveMap drives("/nonexistent");
  RunResult result = GenerateThreadProc(setup, busy, host, RunEnvironment{clock, drives});
  // completedName is the path the run wrote, with its extension added, so it can be read directly.
  EXPECT_EQ(result.outcome, RunOutcome::Done);
  return ReadFileBytes(result.completedName);
}

// Builds an ItemDef in field order: item number, type, the stored type name looked up from typeNo,
// text, length, start value and step.
ItemDef ItemOf(int32_t itemNo, int32_t typeNo, std::string text = "", int32_t len = 0,
               int32_t init = 0, int32_t step = 0) {
  return {itemNo, typeNo, std::string(StoredTypeName(typeNo)), std::move(text), len, init, step};
}

// For each mode that writes items, this sets up 250 records with serials, a fixed string and eight
// generated types, then requires the batch file and the window's file to match byte for byte. The
// item count is 14 while items are defined only up to 11, so items 12 to 14 have no definition in
// either run. The fixed serial counts down by 2 from 995, reaching 995 - 2 × 249 = 497 at record
// 250, still three digits.
TEST_F(BatchTest, WritesTheSameBytesAsTheWindowWithItems) {
  for (int genType : {GEN_CSV_QUOTED, GEN_CSV_BARE, GEN_TEXT_ITEMS}) {
    const std::string tag = std::to_string(genType);
    rowsmith::Setup setup = SetupOf("250", "14", InWork("cli" + tag), genType);
    setup.items.Add(ItemOf(1, DT_SERIAL, "(8,1,1)", 8, 1, 1));
    setup.items.Add(ItemOf(3, DT_SERIAL_FIXED, "(3,995,-2)", 3, 995, -2));
    // The fixed text is given in code page 932, the form in which items hold their text.
    setup.items.Add(ItemOf(2, DT_STRING, Cp932Literal("固定の文字列")));
    int32_t itemNo = 4;
    for (int32_t type : {DT_PHONE, DT_POSTAL, DT_HIRAGANA, DT_KATAKANA, DT_HALF_KANA, DT_FULL_ALNUM,
                         DT_HALF_ALNUM, DT_PREFECTURE}) {
      setup.items.Add(ItemOf(itemNo++, type));
    }
    std::string settings = SettingsFileOf(setup);
    BatchResult result = Run({settings});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    std::string extension = genType == GEN_TEXT_ITEMS ? ".txt" : ".csv";
    std::string cliBytes = ReadFileBytes(InWork("cli" + tag) + extension);
    EXPECT_FALSE(cliBytes.empty());
    // Any difference is reported per mode through genType.
    EXPECT_EQ(cliBytes, WindowRunBytes(settings, (root_ / ("window" + tag)).string())) << genType;
  }
}

// Each -o form writes exactly the path it names. Relative names resolve against the work folder,
// which is the program's current folder. No extension is added, the suffix keeps its case, and a
// four-byte UTF-8 name is accepted.
TEST_F(BatchTest, WritesExactlyTheOutputPathGiven) {
  // No drive and no extension: relative to the current folder, any suffix in
  // any case, names that code page 932 cannot hold.
  std::filesystem::create_directory(InWork("sub"));
  std::string settings = SettingsFileOf(SetupOf("2", "1", InWork("named-in-file"), 1));
  // Two records of one item in mode 1: one quoted serial field per line.
  const std::string bytes = "\"00000001.0001\"\r\n\"00000002.0001\"\r\n";
  struct Case {
    std::vector<std::string> options;
    std::string named, file;
  };
  const std::vector<Case> cases = {
      {{"-o", "sub/chosen"}, "sub/chosen", "sub/chosen"},
      {{"-o", "out.dat"}, "out.dat", "out.dat"},
      {{"-ox.Csv"}, "x.Csv", "x.Csv"},
      {{"--output=" + InWork("abs.TXT")}, InWork("abs.TXT"), "abs.TXT"},
      {{"--output", "\xF0\x9F\x98\x80.csv"}, "\xF0\x9F\x98\x80.csv", "\xF0\x9F\x98\x80.csv"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.options;
    args.push_back(settings);
    BatchResult result = Run(args);
    EXPECT_EQ(result.exitStatus, 0) << c.named << result.err;
    EXPECT_EQ(result.err, Done(c.named));
    // The absolute case names a path inside work, so its file is checked by its bare name there.
    EXPECT_EQ(ReadFileBytes(InWork(c.file)), bytes) << c.named;
  }
  // Only the -o files, sub and set.ini exist. The name in the settings, named-in-file, was never
  // created, so -o replaced it every time. The list is sorted by bytes, which puts the name
  // starting with byte 0xF0 last.
  EXPECT_EQ(WorkNames(), (std::vector<std::string>{"abs.TXT", "out.dat", "set.ini", "sub", "x.Csv",
                                                   "\xF0\x9F\x98\x80.csv"}));
}

// Device paths already exist but are written without the overwrite question.
TEST_F(BatchTest, WritesToDevicesWithoutAsking) {
  std::string settings = SettingsFileOf(SetupOf("3", "1", InWork("unused"), 1));
  BatchResult result = Run({"-o", "/dev/null", settings});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.err, Done("/dev/null"));

  // /dev/full fails with ENOSPC. The run exits 1 and prints three lines: the write error, the
  // system's reason with the path, and the generation error.
  result = Run({"-o", "/dev/full", settings});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err, Said(msg::kWriteError) + Said("/dev/full: No space left on device") +
                            Said(msg::kGenerationError));
  // Neither device run left anything in the work folder.
  EXPECT_EQ(WorkNames(), std::vector<std::string>{"set.ini"});
}

// With -o -, the records go to stdout and stderr stays empty, with not even the completion line.
// The settings' own file already exists, yet it is neither asked about nor touched.
TEST_F(BatchTest, WritesTheRecordsToStandardOutputWithDashAndSaysNothing) {
  // The file named in the settings exists: no question for it, and it stays.
  WriteFileBytes(InWork("named.txt"), "keep me");
  std::string settings = SettingsFileOf(SetupOf("1000", "7", InWork("named"), GEN_TEXT_RANDOM));
  BatchResult piped = Run({"-o", "-", settings});
  EXPECT_EQ(piped.exitStatus, 0);
  EXPECT_EQ(piped.err, "");
  BatchResult written = Run({"-o", "file.txt", settings});
  ASSERT_EQ(written.exitStatus, 0);
  // 1000 records of 9 bytes each: seven characters plus CR LF.
  EXPECT_EQ(piped.out.size(), 1000u * 9);
  // Writing the same settings to a file gives the same bytes, so this random mode repeats from run
  // to run.
  EXPECT_EQ(piped.out, ReadFileBytes(InWork("file.txt")));
  EXPECT_EQ(ReadFileBytes(InWork("named.txt")), "keep me");
}

// `head` closes the pipe after 100 bytes. The batch must still exit 0 with an empty stderr rather
// than report a write error.
TEST_F(BatchTest, AReaderThatStopsEarlyEndsTheRunQuietly) {
  // 15 MB of records into `head`, which takes 100 bytes and leaves.
  std::string settings = SettingsFileOf(SetupOf("300000", "3", InWork("unused"), GEN_CSV_EASY));
  // bash binds $0 to $4 to the program, the settings, the stderr file, head's file and the status
  // file. PIPESTATUS[0] keeps the batch's status, not head's.
  const std::string command =
      "\"$0\" -o - \"$1\" 2>\"$2\" | head -c 100 >\"$3\"; "
      "echo ${PIPESTATUS[0]} >\"$4\"";
  ASSERT_EQ(std::system(("bash -c '" + command + "' " + ROWSMITH_BATCH_PATH + " " + settings + " " +
                         InWork("err") + " " + InWork("head") + " " + InWork("status"))
                            .c_str()),
            0);
  EXPECT_EQ(ReadFileBytes(InWork("status")), "0\n");
  EXPECT_EQ(ReadFileBytes(InWork("err")), "");
  const std::string firstRecords =
      "\"00000001.0001\",\"00000001.0002\",\"00000001.0003\"\r\n"
      "\"00000002.0001\",\"00000002.0002\",\"00000002.0003\"\r\n"
      "\"00000003.0001\",\"00000003.0002\",\"00000003.0003\"\r\n";
  // One record is 3 × 15 bytes + 2 commas + CR LF = 49 bytes, so 100 bytes are two whole records
  // and the first 2 bytes of the third.
  EXPECT_EQ(ReadFileBytes(InWork("head")), firstRecords.substr(0, 100));
}

// HOME points at root_/home for this one run. It is restored, or unset if it was absent, right
// after the run and before any check, so a failing check cannot leave it changed.
TEST_F(BatchTest, NamesWithoutAPathGoUnderHome) {
  // HOME differs from the login home in the password database: HOME wins.
  const std::filesystem::path home = root_ / "home";
  std::filesystem::create_directory(home);
  const char* saved = std::getenv("HOME");
  // Copied, because the pointer getenv returned may not survive the setenv below.
  const std::string savedHome = saved ? saved : "";
  setenv("HOME", home.c_str(), 1);
  BatchResult result = Run({SettingsFileOf(SetupOf("2", "1", Cp932Literal("テスト出力"), 1))});
  if (saved) {
    setenv("HOME", savedHome.c_str(), 1);
  } else {
    unsetenv("HOME");
  }
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  // The name was stored in code page 932, but the file on disk is found under its UTF-8 name, and
  // the message gives the full path under HOME.
  EXPECT_EQ(ReadFileBytes((home / "テスト出力.csv").string()),
            "\"00000001.0001\"\r\n\"00000002.0001\"\r\n");
  // The message names the file where it is.
  EXPECT_EQ(result.err, Done((home / "テスト出力.csv").string()));
}

TEST_F(BatchTest, AFailedWriteToStandardOutputKeepsWhatItsFileHeldBefore) {
  // `>> file` on a file that may grow by 4 KiB only: the first block fails part
  // way. The file's earlier content is not this run's to cut.
  const std::string before(3000, 'p');
  WriteFileBytes(InWork("log"), before);
  std::string settings = SettingsFileOf(SetupOf("100000", "3", InWork("unused"), GEN_CSV_EASY));
  // `ulimit -f 4` caps file growth at 4 KiB, and ignoring SIGXFSZ makes an oversize write fail
  // instead of killing the process. exec makes the shell's status the batch's own. The 3000 bytes
  // already in the log leave about 1 KiB of room.
  const std::string command = "trap \"\" XFSZ; ulimit -f 4; exec \"$0\" -o - \"$1\" >>\"$2\"";
  const int status = std::system(("bash -c '" + command + "' " + ROWSMITH_BATCH_PATH + " " +
                                  settings + " " + InWork("log") + " 2>/dev/null")
                                     .c_str());
  EXPECT_NE(status, 0);
  // The earlier content must survive intact: the batch appends to its stdout and never truncates
  // it.
  EXPECT_TRUE(ReadFileBytes(InWork("log")).starts_with(before));
}

// Both the name from the settings and the same path given with -o get the question, are answered
// No, exit 1 and leave the file as it was. Only --yes overwrites it: one record of two zero items
// gives "00\r\n".
TEST_F(BatchTest, OverwritesOnlyWithYes) {
  std::string out = InWork("out.txt");
  WriteFileBytes(out, "keep me");
  std::string settings = SettingsFileOf(SetupOf("1", "2", out, GEN_TEXT_ZERO));
  const std::string question = "【" + out + "】がすでに存在します。\n\n上書きしますか？";

  BatchResult result = Run({settings});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err, Prefixed(question) + std::string(kAutoNo) +
                            Said("nothing written; " + out + " is left as it was"));
  EXPECT_EQ(ReadFileBytes(out), "keep me");

  result = Run({"-o", out, settings});  // the same for an exact path
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err, Prefixed(question) + std::string(kAutoNo) +
                            Said("nothing written; " + out + " is left as it was"));
  EXPECT_EQ(ReadFileBytes(out), "keep me");

  result = Run({"--yes", settings});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.err, Prefixed(question) + std::string(kAutoYes) + Done(out));
  EXPECT_EQ(ReadFileBytes(out), "00\r\n");
}

TEST_F(BatchTest, OpensAFileWithoutHeaderOnlyWithYes) {
  std::string out = InWork("bare");
  // A settings file without a header line: record count, item count, name and mode, one per line.
  WriteFileBytes(InWork("bare.ini"), "2\r\n3\r\n" + out + "\r\n5\r\n");
  const std::string question(msg::kSettingsNoHeaderQuestion);

  BatchResult result = Run({InWork("bare.ini")});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err, Prefixed(question) + std::string(kAutoNo));
  EXPECT_EQ(WorkNames(), std::vector<std::string>{"bare.ini"});

  // With -y the run goes ahead: 2 records of 3 items in mode 5 give spaces.
  result = Run({"-y", InWork("bare.ini")});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.err, Prefixed(question) + std::string(kAutoYes) + Done(out + ".txt"));
  EXPECT_EQ(ReadFileBytes(out + ".txt"), "   \r\n   \r\n");
}

TEST_F(BatchTest, TellsAboutThePreviousFormatAndRuns) {
  std::string out = InWork("old");
  // The FILE1 header still runs; a notice line comes before the completion message.
  WriteFileBytes(InWork("old.ini"), "[ROWSMITH_DEFINE_FILE1]\r\n1\r\n1\r\n" + out + "\r\n4\r\n");
  BatchResult result = Run({InWork("old.ini")});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.err, Said(msg::kSettingsPreviousVersion) + Done(out + ".txt"));
}

TEST_F(BatchTest, AGenTypeOutsideOneToSevenRunsTheStartMode) {
  for (int genType : {0, 8}) {
    std::string out = InWork("mode" + std::to_string(genType));
    BatchResult result = Run({SettingsFileOf(SetupOf("1", "2", out, genType))});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(ReadFileBytes(out + ".csv"), "\"00000001.0001\",\"00000001.0002\"\r\n") << genType;
  }
}

// Each refusal exits 1 and prints the message, followed by the system's reason only where an open
// failed. Only set.ini remains afterwards. -y is passed so that no question stands in front of the
// refusal. 1600000000 records × 39 items trips the size limit. The drive-letter path fails to open
// with no reason line.
TEST_F(BatchTest, RefusedRunsCreateNothing) {
  struct Case {
    std::string records, items, name;
    std::string_view message;
    std::string reason;  // the system's, when there is one
  };
  const std::vector<Case> cases = {
      {"0", "1", "x", msg::kRecordCountBelowOne, ""},
      {"abc", "1", "x", msg::kRecordCountBelowOne, ""},
      {"3", "", "x", msg::kItemCountBelowOne, ""},
      {"1600000000", "39", "x", msg::kSizeOverLimit, ""},
      {"1", "1", "", msg::kFileNameEmpty, ""},
      {"1", "1", "D:\\out\\x.csv", msg::kOutputOpenFailed, ""},
      {"1", "1", "/nonexistent-folder/x.csv", msg::kOutputOpenFailed,
       "/nonexistent-folder/x.csv: No such file or directory"},
  };
  for (const Case& c : cases) {
    // "x" means a name inside work; any other name is used exactly as given.
    std::string name = c.name == "x" ? InWork("x") : c.name;
    BatchResult result = Run({"-y", SettingsFileOf(SetupOf(c.records, c.items, name, 1))});
    EXPECT_EQ(result.exitStatus, 1) << c.message;
    EXPECT_EQ(result.err, Said(c.message) + (c.reason.empty() ? "" : Said(c.reason)));
    EXPECT_EQ(WorkNames(), std::vector<std::string>{"set.ini"}) << c.message;
  }
}

TEST_F(BatchTest, SettingsFilesThatCannotBeReadChangeNothing) {
  struct Case {
    std::string path, reason;
  };
  // A missing file, a folder and /dev/null each give the cannot-open message followed by the path
  // and the system's reason.
  for (const Case& c : {Case{InWork("missing.ini"), "No such file or directory"},
                        Case{Work(), "Is a directory"}, Case{"/dev/null", "Invalid argument"}}) {
    BatchResult result = Run({c.path});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, Said(msg::kSettingsCannotOpen) + Said(c.path + ": " + c.reason));
  }
  WriteFileBytes(InWork("long.ini"),
                 "[ROWSMITH_DEFINE_FILE2]\r\n1\r\n1\r\n" + std::string(300, 'n') + "\r\n1\r\n");
  BatchResult result = Run({"-y", InWork("long.ini")});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err,
            Said("設定ファイルが開けません。\n\n4行目が長すぎます（改行を含めて255バイトまで）。"));
  EXPECT_EQ(WorkNames(), std::vector<std::string>{"long.ini"});
}

// A hand-edited FILE3 whose numbers would change the file unseen is refused by
// the run and the preview alike, before anything is written.
TEST_F(BatchTest, RefusesFile3NumbersThatWouldChangeTheFileUnseen) {
  const std::string item1 = "1\r\n18\r\nn\r\n\r\n0\r\n0\r\n0\r\n\r\n";
  const std::string item2 = "2\r\n18\r\nn\r\n\r\n0\r\n0\r\n0\r\n\r\n";
  struct Case {
    std::string setUpAndItems, reason;
  };
  // The cases are: a mode outside 1 to 7, a record count with a comma, an item number above the
  // item count, and a second item repeating item 1's number.
  const Case cases[] = {
      {"2\r\n2\r\nout\r\n8\r\n" + item1, "5行目のモード「8」は1〜7のいずれかにして下さい"},
      {"100,000\r\n2\r\nout\r\n2\r\n", "2行目のレコード数「100,000」は数字だけで書いて下さい。"},
      {"2\r\n1\r\nout\r\n2\r\n" + item2, "6行目の項目番号2が項目数（1）を超えています"},
      {"2\r\n2\r\nout\r\n2\r\n" + item1 + item1, "14行目の項目番号1は6行目の項目と同じ番号です。"},
  };
  for (const Case& c : cases) {
    WriteFileBytes(InWork("edited.ini"), "[ROWSMITH_DEFINE_FILE3]\r\n" + c.setUpAndItems);
    // A run and a preview must both refuse the file, print nothing on stdout and create no file.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"-y", "-o", InWork("out.csv"), InWork("edited.ini")},
          std::vector<std::string>{"--preview", "2", InWork("edited.ini")}}) {
      BatchResult result = Run(args);
      EXPECT_EQ(result.exitStatus, 1) << c.reason;
      EXPECT_TRUE(result.err.starts_with(Prefixed("設定ファイルが開けません。\n\n" + c.reason)))
          << result.err;
      EXPECT_EQ(result.out, "");
      EXPECT_EQ(WorkNames(), std::vector<std::string>{"edited.ini"});
    }
  }
}

TEST_F(BatchTest, ReportsUsageErrorsWithStatus2) {
  // No settings file, two settings files, an unknown option, and -o without a value.
  for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
           {}, {"a.ini", "b.ini"}, {"--bogus", "a.ini"}, {"a.ini", "-o"}}) {
    BatchResult result = Run(args);
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_TRUE(result.err.starts_with("rowsmith-batch: ")) << result.err;
    // Every usage error ends with the hint line, and the status is 2, not 1.
    EXPECT_TRUE(result.err.ends_with("Try 'rowsmith-batch --help' for more information.\n"));
  }
}

TEST_F(BatchTest, PrintsHelpAndVersionOnStdout) {
  BatchResult help = Run({"--help"});
  EXPECT_EQ(help.exitStatus, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: rowsmith-batch [OPTION]... SETTINGS_FILE\n"));
  EXPECT_EQ(help.err, "");
  BatchResult version = Run({"--version"});
  EXPECT_EQ(version.exitStatus, 0);
  // The first line is what help2man and a packager read the version from.
  EXPECT_TRUE(
      version.out.starts_with(std::string("rowsmith-batch (ロウスミス) ") + kVersion + "\n"))
      << version.out;
  EXPECT_EQ(version.err, "");
}

}  // namespace
}  // namespace rowsmith
