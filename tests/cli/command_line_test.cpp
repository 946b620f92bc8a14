#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace rowsmith {
namespace {

ParsedCommandLine Parse(std::vector<std::string_view> args) {
  return ParseCommandLine(args);
}

TEST(ParseCommandLine, TakesEveryFormOfTheOptions) {
  struct Case {
    std::vector<std::string_view> args;
    bool yes, quiet;
    std::optional<std::string> output;
    std::string file;
  };
  const std::vector<Case> cases = {
      {{"set.ini"}, false, false, std::nullopt, "set.ini"},
      {{"-y", "-q", "set.ini"}, true, true, std::nullopt, "set.ini"},
      {{"set.ini", "--yes", "--quiet"}, true, true, std::nullopt, "set.ini"},
      {{"-yq", "-o", "out.csv", "set.ini"}, true, true, "out.csv", "set.ini"},
      {{"-oout.csv", "set.ini"}, false, false, "out.csv", "set.ini"},
      {{"-yoout.csv", "set.ini"}, true, false, "out.csv", "set.ini"},
      {{"--output", "a b.csv", "set.ini"}, false, false, "a b.csv", "set.ini"},
      {{"--output=x=y.csv", "set.ini"}, false, false, "x=y.csv", "set.ini"},
      {{"--output=", "set.ini"}, false, false, "", "set.ini"},
      {{"-o", "first", "-o", "second", "set.ini"}, false, false, "second", "set.ini"},
      {{"--", "-y"}, false, false, std::nullopt, "-y"},
      {{"-"}, false, false, std::nullopt, "-"},
  };
  for (const Case& c : cases) {
    ParsedCommandLine parsed = Parse(c.args);
    std::string shown;
    for (auto arg : c.args) shown += std::string(arg) + " ";
    ASSERT_EQ(parsed.error, "") << shown;
    EXPECT_EQ(parsed.options.assumeYes, c.yes) << shown;
    EXPECT_EQ(parsed.options.quiet, c.quiet) << shown;
    EXPECT_EQ(parsed.options.output, c.output) << shown;
    EXPECT_EQ(parsed.options.settingsPath, c.file) << shown;
  }
}

TEST(ParseCommandLine, DescribesUsageErrors) {
  const std::vector<std::pair<std::vector<std::string_view>, std::string>> cases = {
      {{}, "no settings file given"},
      {{"-y"}, "no settings file given"},
      {{"a.ini", "b.ini"}, "more than one settings file given"},
      {{"-x", "a.ini"}, "invalid option -- 'x'"},
      {{"--force", "a.ini"}, "unrecognized option '--force'"},
      {{"--yes=no", "a.ini"}, "option '--yes' doesn't allow an argument"},
      {{"a.ini", "-o"}, "option '-o' requires a path"},
      {{"a.ini", "--output"}, "option '--output' requires a path"},
  };
  for (const auto& [args, error] : cases) EXPECT_EQ(Parse(args).error, error);
}

TEST(ParseCommandLine, PreviewTakesACountFromOneToAThousand) {
  struct Case {
    std::vector<std::string_view> args;
    std::optional<int64_t> records;
    bool raw;
    std::string error;
  };
  const std::string kRange = "' (from 1 to 1000)";
  const std::vector<Case> cases = {
      {{"--preview", "100", "a.ini"}, 100, false, ""},
      {{"--preview=1", "--raw", "a.ini"}, 1, true, ""},
      {{"a.ini", "--raw", "--preview", "1000"}, 1000, true, ""},
      {{"--preview", "0999", "-y", "a.ini"}, 999, false, ""},
      {{"a.ini"}, std::nullopt, false, ""},
      {{"--preview", "0", "a.ini"},
       {},
       false,
       "invalid number of records for '--preview': '0" + kRange},
      {{"--preview", "1001", "a.ini"},
       {},
       false,
       "invalid number of records for '--preview': '1001" + kRange},
      {{"--preview=-5", "a.ini"},
       {},
       false,
       "invalid number of records for '--preview': '-5" + kRange},
      {{"--preview", " 10", "a.ini"},
       {},
       false,
       "invalid number of records for '--preview': ' 10" + kRange},
      {{"--preview=10x", "a.ini"},
       {},
       false,
       "invalid number of records for '--preview': '10x" + kRange},
      {{"--preview=", "a.ini"}, {}, false, "invalid number of records for '--preview': '" + kRange},
      // The next argument is the count, never the settings file.
      {{"--preview", "a.ini"},
       {},
       false,
       "invalid number of records for '--preview': 'a.ini" + kRange},
      {{"a.ini", "--preview"}, {}, false, "option '--preview' requires a number of records"},
      {{"--raw", "a.ini"}, {}, true, "option '--raw' needs '--preview'"},
      {{"--raw=yes", "--preview", "5", "a.ini"},
       {},
       false,
       "option '--raw' doesn't allow an argument"},
      {{"--preview", "5", "-o", "x.csv", "a.ini"},
       {},
       false,
       "options '--preview' and '--output' cannot be combined: a preview writes no file"},
  };
  for (const Case& c : cases) {
    ParsedCommandLine parsed = Parse(c.args);
    std::string shown;
    for (auto arg : c.args) shown += std::string(arg) + " ";
    EXPECT_EQ(parsed.error, c.error) << shown;
    if (!c.error.empty()) continue;
    EXPECT_EQ(parsed.options.previewRecords, c.records) << shown;
    EXPECT_EQ(parsed.options.raw, c.raw) << shown;
    EXPECT_EQ(parsed.options.settingsPath, "a.ini") << shown;
  }
}

TEST(ParseCommandLine, HelpAndVersionNeedNoFile) {
  EXPECT_TRUE(Parse({"--help"}).options.help);
  EXPECT_EQ(Parse({"--help"}).error, "");
  EXPECT_TRUE(Parse({"--version"}).options.version);
  EXPECT_EQ(Parse({"--version", "a.ini", "b.ini"}).error, "");
  EXPECT_EQ(Parse({"--help", "--bogus"}).error, "unrecognized option '--bogus'");
}

}  // namespace
}  // namespace rowsmith
