#include "cli/terminal_host.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "cli/progress_line.h"

namespace rowsmith {
namespace {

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

TEST(IsYesAnswer, AcceptsYAndYesOnly) {
  for (const char* yes : {"y", "Y", "yes", " YES \r"}) EXPECT_TRUE(IsYesAnswer(yes)) << yes;
  for (const char* no : {"", "n", "no", "yess", "y e s", "はい"})
    EXPECT_FALSE(IsYesAnswer(no)) << no;
}

// A host writing to a temporary file and reading its answers from a pipe.
class TerminalHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    out_ = std::tmpfile();
    ASSERT_NE(out_, nullptr);
    ASSERT_EQ(::pipe(pipe_), 0);
  }
  void TearDown() override {
    std::fclose(out_);
    ::close(pipe_[0]);
    if (pipe_[1] >= 0) ::close(pipe_[1]);
  }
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
  TerminalHost Host(TerminalSettings settings) { return TerminalHost(settings, out_, pipe_[0]); }

  std::FILE* out_ = nullptr;
  int pipe_[2] = {-1, -1};
};

TEST_F(TerminalHostTest, AnswersNoWithoutATerminalAndSaysSo) {
  TerminalHost host = Host({.canAsk = false});
  EXPECT_FALSE(host.AskYesNo("上書きしますか？"));
  EXPECT_EQ(Printed(), "上書きしますか？ [y/N] n (no terminal; --yes answers Yes)\n");
}

TEST_F(TerminalHostTest, AnswersYesUnaskedWithYes) {
  TerminalHost host = Host({.canAsk = true, .assumeYes = true});
  EXPECT_TRUE(host.AskYesNo("Q"));
  EXPECT_EQ(Printed(), "Q [y/N] y (--yes)\n");
}

TEST_F(TerminalHostTest, ReadsTheAnswerOnATerminal) {
  TerminalHost host = Host({.canAsk = true});
  Type("yes\nn\n");
  EXPECT_TRUE(host.AskYesNo("Q1"));
  EXPECT_FALSE(host.AskYesNo("Q2"));
  EXPECT_FALSE(host.AskYesNo("Q3"));  // end of input
  EXPECT_EQ(Printed(), "Q1 [y/N] Q2 [y/N] Q3 [y/N] \n");
}

TEST_F(TerminalHostTest, PrintsMessagesAsTheyAreAndNoBarWhenQuiet) {
  TerminalHost host = Host({.showProgress = false});
  host.SetProgressRange(0, 100);
  host.SetProgressPos(50);
  host.ShowMessage("設定ファイルが開けません。\n\n理由", MessageIcon::Error);
  host.SetProgressPos(0);
  EXPECT_EQ(Printed(), "設定ファイルが開けません。\n\n理由\n");
}

TEST_F(TerminalHostTest, ClearsTheBarBeforeAMessageAndWhenTheRunEnds) {
  TerminalHost host = Host({.showProgress = true});
  host.SetProgressRange(0, 100);
  host.ShowMessage("done", MessageIcon::Information);
  host.SetProgressPos(0);
  std::string printed = Printed();
  EXPECT_EQ(printed.rfind("\r\x1b[K  0% [", 0), 0u) << printed;
  EXPECT_TRUE(printed.ends_with(" left\r\x1b[Kdone\n")) << printed;
}

}  // namespace
}  // namespace rowsmith
