/*
 * Table-driven tests of the command-line layer. ParseCommandLine turns an argument list into
 * options plus an error string that is empty on success. WithGivenOptions then lays the options
 * given on the command line over those read from a settings file. UsageText is checked against the
 * OptionSpecs table, and ChoosePart picks the part to run from the parsed options and an
 * environment lookup. Most tests loop over a vector of cases and attach the arguments, joined by
 * spaces, to each failure so the failing case can be told apart.
 */
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace rowsmith {
namespace {

// Lets each case pass a braced list. The lists hold no program name, since a lone "set.ini" is
// taken as the settings file.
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
  // Cases worth noting: -yoout.csv sets -y and then takes the rest of the word as -o's path.
  // --output= gives an empty path rather than none, and a second -o replaces the first. After --
  // even "-y" is the file, and a lone - is a file name too.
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
    // Stops at the first case that fails to parse, since the options it would go on to check would
    // mean nothing.
    ASSERT_EQ(parsed.error, "") << shown;
    EXPECT_EQ(parsed.options.assumeYes, c.yes) << shown;
    EXPECT_EQ(parsed.options.quiet, c.quiet) << shown;
    EXPECT_EQ(parsed.options.output, c.output) << shown;
    EXPECT_EQ(parsed.options.settingsPath, c.file) << shown;
  }
}

// Each error string is compared whole, so wording changes must be made here too. Number options
// reject signs, trailing characters, empty values and values too big for their type.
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
      {{"a.ini", "--threads"}, "option '--threads' requires a value"},
      {{"a.ini", "--now"}, "option '--now' requires a value"},
      {{"--now", "2024-03-05", "a.ini"},
       "invalid --now '2024-03-05': give a real moment as \"YYYY-MM-DD HH:MM:SS\""},
      {{"--threads=0", "a.ini"}, "invalid --threads '0': give a whole number from 1 to 1024"},
      {{"--threads=1025", "a.ini"}, "invalid --threads '1025': give a whole number from 1 to 1024"},
      {{"--threads=+2", "a.ini"}, "invalid --threads '+2': give a whole number from 1 to 1024"},
      {{"--threads=2x", "a.ini"}, "invalid --threads '2x': give a whole number from 1 to 1024"},
      {{"--threads=", "a.ini"}, "invalid --threads '': give a whole number from 1 to 1024"},
      {{"--parts=-1", "a.ini"}, "invalid --parts '-1': give a whole number from 1 to 1000000"},
      {{"--parts=99999999999999999999", "a.ini"},
       "invalid --parts '99999999999999999999': give a whole number from 1 to 1000000"},
      {{"--part=2", "a.ini"}, "--part needs --parts"},
      {{"--parts=3", "--part=4", "a.ini"}, "--part 4 is past --parts 3"},
      {{"--seed=-1", "a.ini"},
       "invalid --seed '-1': give a whole number from 0 to 18446744073709551615"},
      {{"--seed", "18446744073709551616", "a.ini"},
       "invalid --seed '18446744073709551616': give a whole number from 0 to "
       "18446744073709551615"},
      {{"--seed=", "a.ini"},
       "invalid --seed '': give a whole number from 0 to 18446744073709551615"},
      {{"--now=", "a.ini"}, "invalid --now '': give a real moment as \"YYYY-MM-DD HH:MM:SS\""},
      {{"--list-types=x"}, "option '--list-types' doesn't allow an argument"},
      {{"--encoding=sjis", "a.ini"},
       "invalid --encoding 'sjis': give one of cp932, utf-8, utf-8-bom, euc-jp"},
      {{"--line-end", "crlf\n", "a.ini"},
       "invalid --line-end 'crlf\n': give one of crlf, lf, cr, none"},
      {{"--header=yes", "a.ini"}, "invalid --header 'yes': give one of 0, 1"},
      {{"--quoting=RFC4180", "a.ini"}, "invalid --quoting 'RFC4180': give one of as-is, rfc4180"},
      {{"a.ini", "--encoding"}, "option '--encoding' requires a value"},
      {{"--layout", "--preview=3", "a.ini"},
       "option '--layout' prints the layout only: it takes neither '--preview' nor '--output'"},
      {{"--layout=xml", "a.ini"}, "invalid --layout 'xml': give text, csv or json"},
      {{"--layout=", "a.ini"}, "invalid --layout '': give text, csv or json"},
  };
  // Only the error is checked here; the options of a failed parse are not looked at.
  for (const auto& [args, error] : cases) EXPECT_EQ(Parse(args).error, error);
}

TEST(ParseCommandLine, SeedTakesTheWholeUnsignedRange) {
  // The seed a settings file would supply, used to see whether a given --seed replaces it.
  const OutputOptions fromFile{.seed = 7};
  // Both ends of the 64-bit unsigned range are accepted. A given 0 replaces the file's 7, so 0 is
  // not taken to mean "not given".
  EXPECT_EQ(WithGivenOptions(Parse({"--seed=0", "a.ini"}).options, fromFile).seed, 0u);
  EXPECT_EQ(
      WithGivenOptions(Parse({"--seed", "18446744073709551615", "a.ini"}).options, fromFile).seed,
      18446744073709551615u);
  // Without --seed the file's 7 is kept.
  EXPECT_EQ(WithGivenOptions(Parse({"a.ini"}).options, fromFile).seed, 7u);
  // Listing the types needs no settings file.
  EXPECT_EQ(Parse({"--list-types"}).error, "");
  // The flag is set even though no settings path is given.
  EXPECT_TRUE(Parse({"--list-types"}).options.listTypes);
}

TEST(ParseCommandLine, OutputOptionsReplaceOnlyTheSettingsFilesOptionsGivenAndTheLastOneWins) {
  // --header is given bare and later as --header=0. The later one wins, so header ends false even
  // though the file says true.
  const ParsedCommandLine parsed = Parse({"--encoding=utf-8-bom", "--header", "--line-end", "none",
                                          "--quoting=rfc4180", "--header=0", "a.ini"});
  ASSERT_EQ(parsed.error, "");
  // Settings-file values. Seed and now are not given on the command line and must survive
  // unchanged.
  const OutputOptions fromFile{.seed = 7, .header = true, .now = 1709622489};
  const OutputOptions expected{.seed = 7,
                               .encoding = Encoding::Utf8Bom,
                               .lineEnd = LineEnd::None,
                               .header = false,
                               .quoting = Quoting::Rfc4180,
                               .now = 1709622489};
  // Encoding, line end, header and quoting come from the options; the seed and now keep the file's
  // values.
  EXPECT_EQ(WithGivenOptions(parsed.options, fromFile), expected);
}

// --help takes each option of the model's table, its words and its help from the table.
TEST(UsageText, ShowsEveryOptionOfTheTableWithItsWordsAndHelp) {
  const std::string usage = UsageText();
  for (const OptionSpec& spec : OptionSpecs()) {
    // Option lines start with a newline and six spaces of indent. A key with underscores is sought
    // with hyphens, so x_y would be looked for as --x-y.
    std::string flag = "\n      --" + std::string(spec.key);
    std::replace(flag.begin(), flag.end(), '_', '-');
    const size_t at = usage.find(flag);
    ASSERT_NE(at, std::string::npos) << spec.key;
    // Cuts out that one line, from just after its newline up to the next, so each word of the spec
    // must appear on the option's own line.
    const std::string line = usage.substr(at + 1, usage.find('\n', at + 1) - at - 1);
    for (std::string_view word : spec.words) EXPECT_NE(line.find(word), std::string::npos) << line;
    // Only the help's first line is sought, anywhere after the flag, so a help text that runs over
    // several lines passes as long as its first line follows.
    const std::string_view firstLine = spec.help.substr(0, spec.help.find('\n'));
    EXPECT_NE(usage.find(firstLine, at), std::string::npos) << spec.key;
  }
}

TEST(ParseCommandLine, LayoutTakesItsFormAttached) {
  struct Case {
    std::vector<std::string_view> args;
    LayoutFormat format;
  };
  // A bare --layout means text. The form is only taken after '=', so the next argument stays the
  // settings file.
  const Case cases[] = {{{"--layout", "a.ini"}, LayoutFormat::Text},
                        {{"--layout=text", "a.ini"}, LayoutFormat::Text},
                        {{"--layout=csv", "a.ini"}, LayoutFormat::Csv},
                        {{"--layout=json", "-y", "a.ini"}, LayoutFormat::Json}};
  for (const Case& c : cases) {
    const ParsedCommandLine parsed = Parse(c.args);
    EXPECT_EQ(parsed.error, "") << c.args.front();
    EXPECT_TRUE(parsed.options.layout) << c.args.front();
    EXPECT_EQ(parsed.options.layoutFormat, c.format) << c.args.front();
    EXPECT_EQ(parsed.options.settingsPath, "a.ini");
  }
  // layout is off unless it is asked for.
  EXPECT_FALSE(Parse({"a.ini"}).options.layout);
}

TEST(ParseCommandLine, PreviewTakesACountFromOneToAThousand) {
  struct Case {
    std::vector<std::string_view> args;
    std::optional<int64_t> records;
    bool raw;
    std::string error;
  };
  // Tail shared by every count error: the quoted value, then the allowed range.
  const std::string kRange = "' (from 1 to 1000)";
  // Leading zeros are accepted, so 0999 counts as 999, but a leading space, a sign or a trailing
  // letter is not. --preview always takes the next argument as its count, even when that argument
  // is a file name.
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
    // Options are compared only for cases that parse.
    if (!c.error.empty()) continue;
    EXPECT_EQ(parsed.options.previewRecords, c.records) << shown;
    EXPECT_EQ(parsed.options.raw, c.raw) << shown;
    EXPECT_EQ(parsed.options.settingsPath, "a.ini") << shown;
  }
}

TEST(ParseCommandLine, TakesTheScaleOptions) {
  // Scale options in both spellings, separate and joined with '='.
  ParsedCommandLine parsed =
      Parse({"--now", "2024-03-05 07:08:09", "--threads=3", "--parts", "4", "--part=2", "s.ini"});
  ASSERT_EQ(parsed.error, "");
  // 2024-03-05 07:08:09 becomes 1709622489: 1709251200 is 2024-03-01 00:00:00, four days add
  // 345600, and 7 h 8 min 9 s add 25689.
  EXPECT_EQ(WithGivenOptions(parsed.options, {}).now, 1709622489);
  EXPECT_EQ(parsed.options.threads, 3);
  EXPECT_EQ(parsed.options.parts, 4);
  EXPECT_EQ(parsed.options.part, 2);
  EXPECT_EQ(parsed.options.settingsPath, "s.ini");

  ParsedCommandLine plain = Parse({"s.ini"});
  // Without --now the file's moment, 5 here, is kept.
  EXPECT_EQ(WithGivenOptions(plain.options, {.now = 5}).now, 5);
  // 0 means no --threads was given.
  EXPECT_EQ(plain.options.threads, 0);
  EXPECT_EQ(plain.options.parts, std::nullopt);
}

// The scheduler's variables in detail: scheduler_part_test.cpp.
TEST(ChoosePart, ReadsTheSchedulerOnlyForPartsWithoutPart) {
  // Two schedulers' indexes at once: an error whenever they are read.
  const std::map<std::string, std::string> variables = {{"CLOUD_RUN_TASK_INDEX", "2"},
                                                        {"JOB_COMPLETION_INDEX", "1"}};
  // Answers from the map and returns nullptr for any name it does not hold, as getenv does for an
  // unset variable.
  const EnvironmentLookup environment = [&variables](const char* name) -> const char* {
    auto found = variables.find(name);
    return found == variables.end() ? nullptr : found->second.c_str();
  };
  const EnvironmentLookup empty = [](const char*) -> const char* { return nullptr; };
  struct Case {
    std::vector<std::string_view> args;
    // A reference is enough here because both lookups are locals that outlive every case.
    const EnvironmentLookup& environment;
    int64_t index, count;
    std::string error;
  };
  // Without --parts the run is part 1 of 1, whatever the environment holds, and --part beats the
  // environment. --parts alone reads the environment, and two indexes set at once are an error.
  const std::vector<Case> cases = {
      {{"s.ini"}, empty, 1, 1, ""},
      {{"s.ini"}, environment, 1, 1, ""},  // Cloud Run sets an index on every task
      {{"--parts=4", "--part=3", "s.ini"}, empty, 3, 4, ""},
      {{"--parts=4", "--part=3", "s.ini"}, environment, 3, 4, ""},  // the option wins
      {{"--parts=4", "s.ini"},
       environment,
       1,
       4,
       "JOB_COMPLETION_INDEX and CLOUD_RUN_TASK_INDEX are both set, so the part is not clear; "
       "give --part"},
  };
  for (const Case& c : cases) {
    ParsedCommandLine parsed = Parse(c.args);
    ASSERT_EQ(parsed.error, "");
    PartChoice choice = ChoosePart(parsed.options, c.environment);
    std::string shown;
    for (std::string_view arg : c.args) shown += std::string(arg) + " ";
    EXPECT_EQ(choice.error, c.error) << shown;
    if (!c.error.empty()) continue;
    EXPECT_EQ(choice.part.index, c.index) << shown;
    EXPECT_EQ(choice.part.count, c.count) << shown;
  }
}

// Only the one layout, with zero-padded fields and real calendar values, parses. 2023 has no 29
// February and April no 31st, and hour 24, minute 60 and second 60 are all refused.
TEST(ParseCommandLine, NowTakesOnlyRealMomentsInTheOneLayout) {
  struct Case {
    std::string_view text;
    std::optional<int64_t> seconds;
  };
  // Moments before 1970 give negative seconds: one second before the epoch is -1.
  const std::vector<Case> cases = {
      {"2024-03-05 07:08:09", 1709622489},
      {"1970-01-01 00:00:00", 0},
      {"2024-02-29 23:59:59", 1709251199},
      {"1969-12-31 23:59:59", -1},
      {"9999-12-31 23:59:59", 253402300799},
      {"2023-02-29 00:00:00", std::nullopt},
      {"2024-04-31 00:00:00", std::nullopt},
      {"2024-13-01 00:00:00", std::nullopt},
      {"2024-00-10 00:00:00", std::nullopt},
      {"2024-01-00 00:00:00", std::nullopt},
      {"2024-01-01 24:00:00", std::nullopt},
      {"2024-01-01 00:60:00", std::nullopt},
      {"2024-01-01 00:00:60", std::nullopt},
      {"2024-01-01T00:00:00", std::nullopt},
      {"2024-1-01 00:00:00", std::nullopt},
      {"2024-01-01 00:00:00 ", std::nullopt},
      {"2024/01/01 00:00:00", std::nullopt},
      {"", std::nullopt},
      // The calendar starts at year 1.
      {"0001-01-01 00:00:00", -62135596800},
      {"0000-01-01 00:00:00", std::nullopt},
      {"0000-12-31 23:59:59", std::nullopt},
  };
  for (const Case& c : cases) {
    const ParsedCommandLine parsed = Parse({"--now", c.text, "a.ini"});
    EXPECT_EQ(WithGivenOptions(parsed.options, {}).now, c.seconds) << c.text;
    // A parse error comes exactly when no moment results, and now stays empty in that case.
    EXPECT_EQ(parsed.error.empty(), c.seconds.has_value()) << c.text;
  }
}

// --help and --version parse with no file, --version even with two files. An unknown option after
// --help is still an error.
TEST(ParseCommandLine, HelpAndVersionNeedNoFile) {
  EXPECT_TRUE(Parse({"--help"}).options.help);
  EXPECT_EQ(Parse({"--help"}).error, "");
  EXPECT_TRUE(Parse({"--version"}).options.version);
  EXPECT_EQ(Parse({"--version", "a.ini", "b.ini"}).error, "");
  EXPECT_EQ(Parse({"--help", "--bogus"}).error, "unrecognized option '--bogus'");
}

}  // namespace
}  // namespace rowsmith
