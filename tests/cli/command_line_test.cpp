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

TEST(ParseCommandLine, HelpAndVersionNeedNoFile) {
  EXPECT_TRUE(Parse({"--help"}).options.help);
  EXPECT_EQ(Parse({"--help"}).error, "");
  EXPECT_TRUE(Parse({"--version"}).options.version);
  EXPECT_EQ(Parse({"--version", "a.ini", "b.ini"}).error, "");
  EXPECT_EQ(Parse({"--help", "--bogus"}).error, "unrecognized option '--bogus'");
}

}  // namespace
}  // namespace rowsmith
