// What rowsmith-batch refuses to write, whatever --yes says: the settings
// file it runs, a folder, a name that names a folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "batch_fixture.h"
#include "model/messages.h"

namespace rowsmith {
namespace {

using testing::BatchFixture;
using testing::BatchResult;
using testing::ReadFileBytes;
using testing::Said;
using testing::SetupOf;

using BatchOutputGuardTest = BatchFixture;

// Builds the expected stderr for the same-file refusal by splicing in the output and settings
// paths exactly as the program prints them. Each case's `output` must therefore be in the same
// form the run used, relative or absolute.
std::string SameFileRefusal(const std::string& output, const std::string& settings) {
  return Said("出力ファイル【" + output + "】は、実行中の設定ファイル【" + settings +
              "】と同じファイルです。\n\n設定ファイルを上書きしないよう、"
              "別の出力ファイル名を指定して下さい。");
}

// Each case makes the output the running settings file by a different route. The run must exit 1
// with the refusal, leave the settings bytes unchanged and leave work/ holding nothing else,
// although -y is given.
TEST_F(BatchOutputGuardTest, NeverWritesOverTheSettingsFileItRuns) {
  struct Case {
    const char* what;
    std::string settingsName;  // in work/
    std::string outputName;    // line 4
    std::vector<std::string> options;
    std::string output;  // as the refusal names it
  };
  const std::vector<Case> cases = {
      {"-o naming it", "s.ini", "other", {"-o", InWork("s.ini")}, InWork("s.ini")},
      {"-o naming it relative to the working folder", "s.ini", "other", {"-o", "s.ini"}, "s.ini"},
      {"line 4 naming it", "set.csv", InWork("set"), {}, InWork("set.csv")},
      {"line 4 naming a part's file",
       "set.part2-of-3.csv",
       InWork("set"),
       {"--parts", "3", "--part", "2"},
       InWork("set.part2-of-3.csv")},
  };
  // work/ is wiped and made again for each case, because the settings file name differs per case
  // and WorkNames must see only what this case made.
  for (const Case& c : cases) {
    std::filesystem::remove_all(Work());
    std::filesystem::create_directories(Work());
    const std::string settings = SettingsFileOf(SetupOf("5", "2", c.outputName, 1), c.settingsName);
    const std::string before = ReadFileBytes(settings);
    std::vector<std::string> args = {"-q", "-y"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back(settings);
    BatchResult result = Run(args);
    EXPECT_EQ(result.exitStatus, 1) << c.what;
    EXPECT_EQ(result.err, SameFileRefusal(c.output, settings)) << c.what;
    // Comparing bytes with the copy read before the run shows nothing was truncated or appended.
    EXPECT_EQ(ReadFileBytes(settings), before) << c.what;
    EXPECT_EQ(WorkNames(), std::vector<std::string>{c.settingsName}) << c.what;
  }
  // The other parts of the same run are written.
  BatchResult other = Run({"-q", "--parts", "3", "--part", "1", InWork("set.part2-of-3.csv")});
  // After the loop, work/ holds only set.part2-of-3.csv, which now serves as the settings. Part 1
  // of the same three-part split is a different file, so this run is allowed and exits 0.
  EXPECT_EQ(other.exitStatus, 0) << other.err;
  // The list is sorted by name; only part 1 was asked, so no other part file appears.
  EXPECT_EQ(WorkNames(), (std::vector<std::string>{"set.part1-of-3.csv", "set.part2-of-3.csv"}));
}

// A folder as output is refused before any overwrite question, so stderr holds only the error and
// sub/ stays empty.
TEST_F(BatchOutputGuardTest, RefusesFoldersAtOnce) {
  // sub/ is made once, before the cases, and each case must leave it in place and empty.
  std::filesystem::create_directories(InWork("sub"));
  struct Case {
    const char* what;
    std::string outputName;  // line 4
    std::vector<std::string> options;
    std::string err;
  };
  const std::vector<Case> cases = {
      {"-o naming a folder",
       "x",
       {"-o", Work()},
       Said(msg::kOutputOpenFailed) + Said(Work() + ": Is a directory")},
      {"-o ending in a separator", "x", {"-o", InWork("sub/")}, Said(msg::kFileNameEmpty)},
      {"line 4 ending in a separator", InWork("sub/"), {}, Said(msg::kFileNameEmpty)},
      {"line 4 a Windows folder", "sub\\", {}, Said(msg::kFileNameEmpty)},
      {"line 4 ending in a separator, in parts",
       InWork("sub/"),
       {"--parts", "2", "--part", "1"},
       Said(msg::kFileNameEmpty)},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"-y"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    // The settings file is written as set.ini, which is why work/ is expected to hold exactly
    // set.ini and sub.
    args.push_back(SettingsFileOf(SetupOf("5", "2", c.outputName, 1)));
    BatchResult result = Run(args);
    EXPECT_EQ(result.exitStatus, 1) << c.what;
    EXPECT_EQ(result.err, c.err) << c.what;  // no question first
    EXPECT_EQ(WorkNames(), (std::vector<std::string>{"set.ini", "sub"})) << c.what;
    // No part or other file may have been created inside the folder.
    EXPECT_TRUE(std::filesystem::is_empty(InWork("sub"))) << c.what;
  }
}

}  // namespace
}  // namespace rowsmith
