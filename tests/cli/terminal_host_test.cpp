/*
 * Tests the command-line host's output: FormatProgressLine's text for a progress sample and
 * terminal width, IsYesAnswer's reading of typed answers, and TerminalHost's messages, questions
 * and progress bar. The fixture gives each host a temporary file for output and a pipe for input,
 * so Type feeds answers and Printed reads back everything written. The tests check the
 * "rowsmith-batch: " prefix on each line, the escaping of control characters, quiet mode and
 * --yes. They also check that a FailureReason noted before an error is printed once, after it. A
 * final test draws the bar on a pseudo-terminal 40 columns wide.
 */
#include "cli/terminal_host.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "cli/progress_line.h"

namespace rowsmith {
namespace {

// From the expected lines: 1% done after 36 s leaves 99 × 36 = 3564 s, shown 59:24, and 10% after
// 400 s leaves 3600 s, shown 1:00:00. The rate is bytes over seconds in millions, so 500000000
// over 10 s is 50.0 MB/s. With no byte count the rate column is dropped, and 0% shows --:--. 150%
// is clamped to a full 30-cell bar and 0:00. Filled cells are the percent of 30, so 50% gives 15
// and 10% gives 3.
TEST(FormatProgressLine, ShowsPercentRateAndTimeLeft) {
  EXPECT_EQ(FormatProgressLine({50, 10.0, 500000000}),
            " 50% [###############...............]     50.0 MB/s  0:10 left");
  EXPECT_EQ(FormatProgressLine({1, 36.0, std::nullopt}),
            "  1% [..............................]  59:24 left");
  EXPECT_EQ(FormatProgressLine({10, 400.0, 1000}),
            " 10% [###...........................]      0.0 MB/s  1:00:00 left");
  EXPECT_EQ(FormatProgressLine({0, 0.0, 0}), "  0% [..............................]  --:-- left");
  EXPECT_EQ(FormatProgressLine({150, 2.0, 4000000}),
            "100% [##############################]      2.0 MB/s  0:00 left");
}

// Surrounding spaces and a carriage return are ignored and case does not matter, but only the
// whole word y or yes counts; an empty line is No.
TEST(IsYesAnswer, AcceptsYAndYesOnly) {
  for (const char* yes : {"y", "Y", "yes", " YES \r"}) EXPECT_TRUE(IsYesAnswer(yes)) << yes;
  for (const char* no : {"", "n", "no", "yess", "y e s", "はい"})
    EXPECT_FALSE(IsYesAnswer(no)) << no;
}

// A host writing to a temporary file and reading its answers from a pipe.
class TerminalHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // tmpfile opens for both reading and writing, which lets Printed rewind and read back what the
    // host wrote.
    out_ = std::tmpfile();
    ASSERT_NE(out_, nullptr);
    ASSERT_EQ(::pipe(pipe_), 0);
  }
  void TearDown() override {
    std::fclose(out_);
    ::close(pipe_[0]);
    // Type may already have closed the write end and set it to -1.
    if (pipe_[1] >= 0) ::close(pipe_[1]);
  }
  // Closing the write end after writing makes the host see end of input once this text is used up.
  // Because the end is then -1, call Type at most once per test.
  void Type(const std::string& text) {
    ASSERT_EQ(::write(pipe_[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(pipe_[1]);
    pipe_[1] = -1;
  }
  std::string Printed() {
    std::rewind(out_);
    std::string text;
    for (int c; (c = std::fgetc(out_)) != EOF;) text += static_cast<char>(c);
    return text;
  }
  // Hosts made in one test share the same output file and pipe, so Printed shows all their output
  // together.
  TerminalHost Host(TerminalSettings settings, FailureReason* reasons = nullptr) {
    return TerminalHost(settings, out_, pipe_[0], reasons);
  }

  std::FILE* out_ = nullptr;
  int pipe_[2] = {-1, -1};
};

TEST_F(TerminalHostTest, AnswersNoWithoutATerminalAndSaysSo) {
  // canAsk false stands for no terminal. The question is printed with the answer n and a hint
  // about --yes, and nothing is read.
  TerminalHost host = Host({.canAsk = false});
  EXPECT_FALSE(host.AskYesNo("上書きしますか？"));
  EXPECT_EQ(Printed(),
            "rowsmith-batch: 上書きしますか？ [y/N] n (no terminal; --yes answers Yes)\n");
}

TEST_F(TerminalHostTest, AnswersYesUnaskedWithYes) {
  // With assumeYes the answer is printed as y, and no input is read.
  TerminalHost host = Host({.canAsk = true, .assumeYes = true});
  EXPECT_TRUE(host.AskYesNo("Q"));
  EXPECT_EQ(Printed(), "rowsmith-batch: Q [y/N] y (--yes)\n");
}

TEST_F(TerminalHostTest, ReadsTheAnswerOnATerminal) {
  TerminalHost host = Host({.canAsk = true});
  // Both answers are queued before the first question and each question takes one line. After
  // input ends, Q3 is answered No and a bare newline ends its line; typed answers are not echoed.
  Type("yes\nn\n");
  EXPECT_TRUE(host.AskYesNo("Q1"));
  EXPECT_FALSE(host.AskYesNo("Q2"));
  EXPECT_FALSE(host.AskYesNo("Q3"));  // end of input
  EXPECT_EQ(Printed(),
            "rowsmith-batch: Q1 [y/N] rowsmith-batch: Q2 [y/N] rowsmith-batch: Q3 [y/N] \n");
}

TEST_F(TerminalHostTest, PrefixesEveryLineOfAMessageAndDrawsNoBarWhenQuiet) {
  // With showProgress off, the range and position calls print nothing. The error text is split at
  // each newline: the empty line stays bare and the other lines get the prefix.
  TerminalHost host = Host({.showProgress = false});
  host.SetProgressRange(0, 100);
  host.SetProgressPos(50);
  host.ShowMessage("設定ファイルが開けません。\n\n理由", MessageIcon::Error);
  host.SetProgressPos(0);
  EXPECT_EQ(Printed(), "rowsmith-batch: 設定ファイルが開けません。\n\nrowsmith-batch: 理由\n");
}

TEST_F(TerminalHostTest, ClearsTheBarBeforeAMessageAndWhenTheRunEnds) {
  TerminalHost host = Host({.showProgress = true});
  host.SetProgressRange(0, 100);
  host.ShowMessage("done", MessageIcon::Information);
  host.SetProgressPos(0);
  std::string printed = Printed();
  // Setting the range draws the bar at 0% at once, starting with a carriage return and
  // erase-to-end-of-line. The message erases the bar the same way before its text, and the final
  // position 0 draws nothing after it.
  EXPECT_EQ(printed.rfind("\r\x1b[K  0% [", 0), 0u) << printed;
  EXPECT_TRUE(printed.ends_with(" left\r\x1b[Krowsmith-batch: done\n")) << printed;
}

TEST_F(TerminalHostTest, TheNotedReasonFollowsTheNextErrorOnce) {
  FailureReason reasons;
  TerminalHost host = Host({}, &reasons);
  reasons.Note("out.csv", ENOSPC);
  // The noted reason waits past information and warning messages and follows the first error as
  // "file: strerror text". It is then spent, and the note with code 0 is dropped, so the third
  // error gets nothing after it.
  host.ShowMessage("information", MessageIcon::Information);
  host.ShowMessage("warning", MessageIcon::Warning);
  host.ShowMessage("error", MessageIcon::Error);
  host.ShowMessage("second error", MessageIcon::Error);
  reasons.Note("ignored.csv", 0);  // no error, nothing to say
  host.ShowMessage("third error", MessageIcon::Error);
  EXPECT_EQ(Printed(),
            "rowsmith-batch: information\n"
            "rowsmith-batch: warning\n"
            "rowsmith-batch: error\n"
            "rowsmith-batch: out.csv: " +
                std::string(std::strerror(ENOSPC)) +
                "\n"
                "rowsmith-batch: second error\n"
                "rowsmith-batch: third error\n");
}

// A settings file's name or text that would clear the screen, retitle the
// terminal or print over the line reaches it as escapes, wherever it is said.
TEST_F(TerminalHostTest, ShowsControlCharactersOfMessagesQuestionsAndReasonsAsEscapes) {
  FailureReason reasons;
  TerminalHost host = Host({}, &reasons);
  reasons.Note("t\x1b]0;owned\x07.csv", ENOENT);
  // Control bytes come out as \x and two hex digits and a carriage return as \r. The newline still
  // starts a new prefixed line, and the multibyte text is kept as it is.
  host.ShowMessage("【x\x1b[2J\ry】を作成しました。\n次の行", MessageIcon::Information);
  host.ShowMessage("エラー", MessageIcon::Error);
  // The question is escaped the same way. With the default settings it is answered No, as without
  // a terminal.
  EXPECT_FALSE(host.AskYesNo("【a\x1b]52;c;eA==\x07】がすでに存在します。"));
  EXPECT_EQ(Printed(),
            "rowsmith-batch: 【x\\x1b[2J\\ry】を作成しました。\n"
            "rowsmith-batch: 次の行\n"
            "rowsmith-batch: エラー\n"
            "rowsmith-batch: t\\x1b]0;owned\\x07.csv: " +
                std::string(std::strerror(ENOENT)) +
                "\n"
                "rowsmith-batch: 【a\\x1b]52;c;eA==\\x07】がすでに存在します。 [y/N] n (no "
                "terminal; --yes answers Yes)\n");
}

TEST_F(TerminalHostTest, QuietKeepsWarningsErrorsAndTheNoOfAQuestionNotPut) {
  FailureReason reasons;
  // Quiet drops information and question-icon messages. It keeps warnings, errors, the noted
  // reason and a question answered No without a terminal.
  TerminalHost host = Host({.quiet = true}, &reasons);
  reasons.Note("out.csv", ENOSPC);
  host.ShowMessage("【out.csv】を作成しました。", MessageIcon::Information);
  host.ShowMessage("旧バージョンの設定ファイルです。", MessageIcon::Question);
  host.ShowMessage("warning", MessageIcon::Warning);
  host.ShowMessage("error", MessageIcon::Error);
  EXPECT_FALSE(host.AskYesNo("Q"));
  EXPECT_EQ(Printed(),
            "rowsmith-batch: warning\n"
            "rowsmith-batch: error\n"
            "rowsmith-batch: out.csv: " +
                std::string(std::strerror(ENOSPC)) +
                "\n"
                "rowsmith-batch: Q [y/N] n (no terminal; --yes answers Yes)\n");
}

TEST_F(TerminalHostTest, QuietTakesTheYesOfYesUnsaidButPrintsTheQuestionsItPuts) {
  // Under quiet, an answer taken from --yes prints nothing at all.
  TerminalHost answered = Host({.canAsk = true, .assumeYes = true, .quiet = true});
  EXPECT_TRUE(answered.AskYesNo("Q1"));
  EXPECT_EQ(Printed(), "");

  TerminalHost asking = Host({.canAsk = true, .quiet = true});
  // A question that really reads input is still printed, but only its prompt: the answer comes
  // from the pipe and is not echoed.
  Type("y\n");
  EXPECT_TRUE(asking.AskYesNo("Q2"));
  EXPECT_EQ(Printed(), "rowsmith-batch: Q2 [y/N] ");
}

// A run's detail is printed under its message, after the bar is cleared; it
// says what a noted reason would, so it leaves a noted reason for later.
TEST_F(TerminalHostTest, PrintsADetailOnTheLinesAfterItsMessage) {
  FailureReason reasons;
  TerminalHost host = Host({.showProgress = true}, &reasons);
  host.SetProgressRange(0, 100);
  reasons.Note("set.ini", EACCES);
  host.ShowDetailedMessage("出力ファイルオープンに失敗しました。", MessageIcon::Error,
                           "/home/t/out.csv: No such file or directory");
  // This is the next error after the detailed one, so the set.ini reason noted earlier is printed
  // after it.
  host.ShowMessage("設定ファイルが開けません。", MessageIcon::Error);
  const std::string printed = Printed();
  EXPECT_TRUE(
      printed.ends_with("\r\x1b[K"
                        "rowsmith-batch: 出力ファイルオープンに失敗しました。\n"
                        "rowsmith-batch: /home/t/out.csv: No such file or directory\n"
                        "rowsmith-batch: 設定ファイルが開けません。\n"
                        "rowsmith-batch: set.ini: " +
                        std::string(std::strerror(EACCES)) + "\n"))
      << printed;
}

// Width 0 means no limit, and each narrower width shrinks the bar to at least 10 cells before
// dropping a part. At 62 columns the full 62-character line would reach the last column, so the
// bar loses a cell, to 29 with 14 filled. At 42 the rate goes and the bar grows back to 23 cells.
// Below 29 the time left goes, below 18 the bar, and below 5 nothing is drawn.
TEST(FormatProgressLine, FitsTheTerminalWidthWithAColumnToSpare) {
  const ProgressSample sample{50, 10.0, 500000000};
  struct Case {
    int columns;
    std::string line;
  };
  const std::vector<Case> cases = {
      {0, " 50% [###############...............]     50.0 MB/s  0:10 left"},
      {80, " 50% [###############...............]     50.0 MB/s  0:10 left"},
      {63, " 50% [###############...............]     50.0 MB/s  0:10 left"},
      {62, " 50% [##############...............]     50.0 MB/s  0:10 left"},
      {43, " 50% [#####.....]     50.0 MB/s  0:10 left"},
      {42, " 50% [###########............]  0:10 left"},
      {29, " 50% [#####.....]  0:10 left"},
      {28, " 50% [##########..........]"},
      {18, " 50% [#####.....]"},
      {17, " 50%"},
      {5, " 50%"},
      {4, ""},
      {1, ""},
  };
  for (const Case& c : cases) {
    const std::string line = FormatProgressLine(sample, c.columns);
    EXPECT_EQ(line, c.line) << c.columns;
    if (c.columns > 0) {
      EXPECT_LT(line.size(), static_cast<size_t>(c.columns)) << c.columns;
    }
  }
}

// The bar drawn on a real terminal of 40 columns: no line reaches the last column.
TEST(TerminalHostOnATerminal, ItsBarNeverWrapsOnANarrowTerminal) {
  // Opens a pseudo-terminal pair: the host writes to the slave side, whose window is set to 40
  // columns, and the test reads back the bytes from the master side.
  int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
  ASSERT_GE(slave, 0);
  winsize size{};
  size.ws_row = 24;
  size.ws_col = 40;
  ASSERT_EQ(::ioctl(slave, TIOCSWINSZ, &size), 0);
  termios raw{};
  ASSERT_EQ(::tcgetattr(slave, &raw), 0);
  ::cfmakeraw(&raw);  // no CR LF translation: the bytes arrive as written
  ASSERT_EQ(::tcsetattr(slave, TCSANOW, &raw), 0);
  std::FILE* terminal = ::fdopen(slave, "w");
  ASSERT_NE(terminal, nullptr);
  {
    TerminalHost host({.showProgress = true}, terminal, -1);
    host.SetProgressRange(0, 100);
    // Positions 1, 34, 67 and 100, each after a pause longer than the redraw interval, so each one
    // is drawn.
    for (int position = 1; position <= 100; position += 33) {
      std::this_thread::sleep_for(std::chrono::milliseconds(110));  // past the redraw interval
      host.SetProgressPos(position);
    }
    host.SetProgressPos(0);
  }
  // The slave is closed before reading. The read loop then stops when read returns zero or an
  // error once the written bytes are drained.
  std::fclose(terminal);

  std::string shown;
  char buffer[4096];
  for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;) shown.append(buffer, size_t(n));
  ::close(master);
  // Each drawing starts with "\r\x1b[K"; what follows it must fit.
  size_t drawings = 0;
  // Splits the output at each erase sequence and skips its 4 bytes: carriage return, ESC, '[' and
  // 'K'. Empty pieces are clears, not drawings, so at least four non-empty bars must appear.
  for (size_t at = shown.find("\r\x1b[K"); at != std::string::npos;) {
    const size_t next = shown.find("\r\x1b[K", at + 1);
    const std::string line = shown.substr(at + 4, next == std::string::npos ? next : next - at - 4);
    EXPECT_LT(line.size(), 40u) << line;
    drawings += line.empty() ? 0 : 1;
    at = next;
  }
  EXPECT_GE(drawings, 4u) << shown;
}

}  // namespace
}  // namespace rowsmith
