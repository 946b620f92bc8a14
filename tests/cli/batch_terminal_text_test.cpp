// What rowsmith-batch says on the terminal: control characters of settings
// files and arguments shown as escapes, -q that keeps a good run silent, and
// its own texts in the user's language beside the window's fixed Japanese.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "batch_fixture.h"
#include "model/data_type.h"
#include "model/messages.h"
#include "platform/cp932.h"
#include "types/param_check.h"
#include "types/type_catalogue.h"

namespace rowsmith {
namespace {

using testing::BatchFixture;
using testing::BatchResult;
using testing::Prefixed;
using testing::ReadFileBytes;
using testing::Said;
using testing::SetupOf;
using testing::WriteFileBytes;

using BatchTerminalTextTest = BatchFixture;

// Echo that follows the overwrite question when standard input is no terminal: the run answers No
// by itself. The tests append this English form after OverwriteQuestion in the default locale.
constexpr std::string_view kAutoNo = " [y/N] n (no terminal; --yes answers Yes)\n";
// Second line of every usage error in the default locale, printed after the error itself, as the
// escaped-option test below expects.
constexpr std::string_view kTryHelp = "Try 'rowsmith-batch --help' for more information.\n";

// Builds the overwrite question that comes before kAutoNo or the --yes answer. The Japanese-locale
// test below compares it unchanged, so its fixed Japanese text does not follow the user's
// language.
std::string OverwriteQuestion(const std::string& shownName) {
  return Prefixed("【" + shownName + "】がすでに存在します。\n\n上書きしますか？");
}

// -q with -y must leave both streams empty even though the output file already exists, whether the
// flags are written separately, bundled or long.
TEST_F(BatchTerminalTextTest, QuietRunThatWritesItsFileSaysNothing) {
  const std::string out = InWork("out.txt");
  const std::string settings = SettingsFileOf(SetupOf("1", "2", out, GEN_TEXT_ZERO));
  for (const std::vector<std::string>& flags :
       {std::vector<std::string>{"-q", "-y"}, {"-yq"}, {"--quiet", "--yes"}}) {
    // Rewritten on each pass because the pass before replaced it with the generated record.
    WriteFileBytes(out, "keep me");  // so that the overwrite question comes up
    std::vector<std::string> args = flags;
    args.push_back(settings);
    BatchResult result = Run(args);
    EXPECT_EQ(result.exitStatus, 0) << flags.front();
    EXPECT_EQ(result.out, "") << flags.front();
    EXPECT_EQ(result.err, "") << flags.front();
    // The old content is gone: the file holds only the one generated line with its CR LF end.
    EXPECT_EQ(ReadFileBytes(out), "00\r\n") << flags.front();
  }
}

// -q hides success only. A refused overwrite and a bad record count still explain themselves on
// stderr, each with exit status 1.
TEST_F(BatchTerminalTextTest, QuietStillSaysWhyNothingWasWritten) {
  const std::string out = InWork("out.txt");
  WriteFileBytes(out, "keep me");
  // There is no -y and no terminal, so the question is answered No and the file is kept.
  BatchResult result = Run({"-q", SettingsFileOf(SetupOf("1", "2", out, GEN_TEXT_ZERO))});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err, OverwriteQuestion(out) + std::string(kAutoNo) +
                            Said("nothing written; " + out + " is left as it was"));
  EXPECT_EQ(ReadFileBytes(out), "keep me");

  // A record count of 0 is refused even with -y, so -q still prints the reason.
  result = Run({"-q", "-y", SettingsFileOf(SetupOf("0", "2", out, GEN_TEXT_ZERO))});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err, Said(msg::kRecordCountBelowOne));
}

// A name that would retitle the terminal (OSC 0 ended by BEL) if printed raw.
TEST_F(BatchTerminalTextTest, ControlCharactersOfAFileNameAreShownAsEscapes) {
  // The raw name holds ESC and BEL. As the file read back below shows, the run adds .txt to it.
  const std::string out = InWork("t\x1b]0;owned\x07");
  // What stderr must show instead: each control byte as a backslash-x escape with two hex digits.
  const std::string shown = InWork("t\\x1b]0;owned\\x07");
  const std::string settings = SettingsFileOf(SetupOf("1", "2", out, GEN_TEXT_ZERO));

  BatchResult result = Run({settings});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.err, Said("【" + shown + ".txt】を作成しました。"));
  EXPECT_EQ(ReadFileBytes(out + ".txt"), "00\r\n");

  // The second run finds the file made by the first, gets no terminal and no --yes, and so
  // refuses. The question and the reason both show the escaped name.
  result = Run({settings});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err, OverwriteQuestion(shown + ".txt") + std::string(kAutoNo) +
                            Said("nothing written; " + shown + ".txt is left as it was"));

  // A CR in -o's path would print another path over the one named.
  const std::string carriage = InWork("shadow\rpasswd");
  WriteFileBytes(carriage, "keep me");
  // -o replaces the settings' output path. Only the end of stderr is compared, and none of stderr
  // may hold a raw CR; it must appear as \r instead.
  result = Run({"-o", carriage, settings});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_TRUE(result.err.ends_with(
      Said("nothing written; " + InWork("shadow\\rpasswd") + " is left as it was")))
      << result.err;
  EXPECT_EQ(result.err.find('\r'), std::string::npos) << result.err;
}

TEST_F(BatchTerminalTextTest, ControlCharactersOfAnArgumentAreShownAsEscapes) {
  // An unknown long option full of control bytes. Usage errors exit with 2, echo the option
  // escaped, and add the help hint.
  BatchResult result = Run({"--\x1b]0;owned\x07", "x.ini"});
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_EQ(result.err, Said("unrecognized option '--\\x1b]0;owned\\x07'") + std::string(kTryHelp));
}

TEST_F(BatchTerminalTextTest, PreviewShowsControlCharactersOfValuesUnlessRaw) {
  rowsmith::Setup setup = SetupOf("1", "1", InWork("out"), GEN_CSV_QUOTED);
  // One string item whose value holds an ESC sequence and a tab.
  setup.items.Add({1, DT_STRING, std::string(StoredTypeName(DT_STRING)), "a\x1b[2J\tb", 8, 1, 1});
  const std::string settings = SettingsFileOf(setup);

  BatchResult result = Run({"--preview", "1", settings});
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  // Without --raw the preview escapes ESC and the tab, and it ends the record with LF only.
  EXPECT_EQ(result.out, "\"a\\x1b[2J\\tb\"\n");

  result = Run({"--preview", "1", "--raw", settings});
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  // --raw prints the value's bytes as generated, with the CR LF record end.
  EXPECT_EQ(result.out, "\"a\x1b[2J\tb\"\r\n");
}

// rowsmith-batch under a shell with the locale variables in `environment`;
// stdout and stderr together.
BatchResult RunInLocale(const std::string& environment, const std::string& arguments) {
  // The path is put in single quotes, while environment and arguments go in as plain shell words.
  // Stdin comes from /dev/null, so there is no terminal and questions are answered No.
  const std::string command =
      "env " + environment + " '" ROWSMITH_BATCH_PATH "' " + arguments + " 2>&1 </dev/null";
  BatchResult result;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    result.out.append(buffer, n);
  const int status = ::pclose(pipe);
  // A run that did not exit normally, for example one ended by a signal, is reported as -1.
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// A C.UTF-8 locale honours LANGUAGE (the C locale does not), so the tests need
// no Japanese locale generated on the machine.
constexpr char kJapanese[] = "LANGUAGE=ja LC_ALL=C.UTF-8";

// LANGUAGE lists languages in order. An empty or unsupported list gives English, and under
// LC_ALL=C the variable is ignored.
TEST(BatchLanguage, HelpIsJapaneseWhereTheLocaleAsksForItAndEnglishElsewhere) {
  struct Case {
    std::string environment;
    std::string firstLine;
  };
  const std::vector<Case> cases = {
      {kJapanese, "使い方: rowsmith-batch [OPTION]... SETTINGS_FILE"},
      {"LANGUAGE=ja:en LC_ALL=C.UTF-8", "使い方: rowsmith-batch [OPTION]... SETTINGS_FILE"},
      {"LANGUAGE= LC_ALL=C.UTF-8", "Usage: rowsmith-batch [OPTION]... SETTINGS_FILE"},
      {"LANGUAGE=de LC_ALL=C.UTF-8", "Usage: rowsmith-batch [OPTION]... SETTINGS_FILE"},
      {"LANGUAGE=ja LC_ALL=C", "Usage: rowsmith-batch [OPTION]... SETTINGS_FILE"},
  };
  for (const Case& c : cases) {
    BatchResult result = RunInLocale(c.environment, "--help");
    EXPECT_EQ(result.exitStatus, 0) << c.environment;
    // Only the first line is compared, up to its newline.
    EXPECT_EQ(result.out.substr(0, result.out.find('\n')), c.firstLine) << c.environment;
  }
}

// The man page and the package test read the options from --help.
std::set<std::string> OptionsOf(const std::string& help) {
  // Matches a newline, its indent, an optional short option such as "-o, ", and then the long
  // option, captured as group 2. Long names are made of lowercase letters and hyphens only.
  static const std::regex kOptionLine(R"(\n +(-[a-zA-Z], )?(--[a-z-]+))");
  std::set<std::string> options;
  for (std::sregex_iterator it(help.begin(), help.end(), kOptionLine), end; it != end; ++it) {
    options.insert((*it)[2]);
  }
  return options;
}

TEST(BatchLanguage, JapaneseHelpNamesEveryOptionTheEnglishDoes) {
  const std::set<std::string> english =
      OptionsOf(RunInLocale("LANGUAGE= LC_ALL=C.UTF-8", "--help").out);
  // Guards against the pattern matching nothing, which would make both sets empty and let the next
  // comparison pass.
  EXPECT_GT(english.size(), 15u);
  EXPECT_EQ(OptionsOf(RunInLocale(kJapanese, "--help").out), english);
}

TEST_F(BatchTerminalTextTest, OwnTextsAreJapaneseButTheWindowsTextsStayAsTheyAre) {
  // An invalid --seed under the Japanese locale: both the error and the hint line come out
  // translated, still with exit status 2.
  BatchResult result = RunInLocale(kJapanese, "--seed=-1 x.ini");
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_EQ(result.out,
            "rowsmith-batch: --seed '-1' が正しくありません: 0 から 18446744073709551615 "
            "までの整数を指定してください\n"
            "詳しくは 'rowsmith-batch --help' を実行してください。\n");

  const std::string out = InWork("out.txt");
  WriteFileBytes(out, "keep me");
  const std::string settings = SettingsFileOf(SetupOf("1", "2", out, GEN_TEXT_ZERO));
  result = RunInLocale(kJapanese, settings);
  EXPECT_EQ(result.exitStatus, 1);
  // The overwrite question keeps its fixed text, while the no-terminal remark and the reason after
  // it are the run's own texts, now in Japanese.
  EXPECT_EQ(result.out, OverwriteQuestion(out) +
                            " [y/N] n (端末がありません。--yes なら「はい」)\n" +
                            Said("何も書き込んでいません。" + out + " は元のままです"));

  result = RunInLocale(kJapanese, "-y " + settings);
  EXPECT_EQ(result.exitStatus, 0);
  // With -y the echoed answer is y followed by (--yes), and the run creates the file with exit
  // status 0.
  EXPECT_EQ(result.out, OverwriteQuestion(out) + " [y/N] y (--yes)\n" +
                            Said("【" + out + "】を作成しました。"));
}

// A set-up whose date tables would pass the run's bound is refused before any
// file is named, in the user's language, whether it is to be run or previewed.
TEST_F(BatchTerminalTextTest, DateTablesPastTheBoundAreRefusedInTheUsersLanguage) {
  rowsmith::Setup setup = SetupOf("10", "200", InWork("dates.csv"), GEN_CSV_QUOTED);
  // Each of the 200 items gets its own range, from 1800+k to 2073+k, so no two items share one.
  for (int k = 0; k < 200; ++k) {
    ItemDef item;
    item.nItemNo = k + 1;
    item.nTypeNo = DT_DATE_RANGE;
    item.szTypeName = Cp932Literal("日付（範囲）");
    item.params = ReadParamLine(DT_DATE_RANGE, "from=" + std::to_string(1800 + k) + "-01-01;to=" +
                                                   std::to_string(2073 + k) + "-01-01")
                      .params;
    setup.items.Add(item);
  }
  const std::string settings = SettingsFileOf(setup);
  for (const char* command : {"-y ", "--preview 1 "}) {
    BatchResult result = RunInLocale("LANGUAGE= LC_ALL=C.UTF-8", command + settings);
    EXPECT_EQ(result.exitStatus, 1) << command;
    // The whole message is expected word for word, including 305 MB against the 256 MB bound and
    // the three date item types it names.
    EXPECT_EQ(result.out,
              Said("the date tables of this set-up would take 305 MB of memory, more than the "
                   "256 MB a run may use: shorten the ranges of its 日付（範囲）, 日時（範囲） "
                   "and 生年月日 items, or give them the same ranges and layouts"))
        << command;
    result = RunInLocale(kJapanese, command + settings);
    EXPECT_EQ(result.exitStatus, 1) << command;
    EXPECT_EQ(result.out,
              Said("この設定の日付の表には 305 MB のメモリが必要で、1 回の実行で使える 256 MB "
                   "を超えます: 日付（範囲）、日時（範囲）、生年月日の項目の期間を短くするか、同じ"
                   "期間と書式にそろえてください"))
        << command;
  }
  // Only the settings file is in the work directory: neither the run nor the preview created
  // dates.csv.
  EXPECT_EQ(WorkNames(), std::vector<std::string>{"set.ini"});
}

}  // namespace
}  // namespace rowsmith
