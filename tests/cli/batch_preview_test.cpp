// rowsmith-batch --preview run as a script runs it: what it prints, that it
// writes and asks nothing, and what it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch_fixture.h"
#include "model/data_type.h"
#include "model/messages.h"
#include "platform/cp932.h"

namespace rowsmith {
namespace {

using testing::BatchFixture;
using testing::BatchResult;
using testing::Prefixed;
using testing::ReadFileBytes;
using testing::Said;
using testing::SetupOf;
using testing::WriteFileBytes;

using BatchPreviewTest = BatchFixture;

// Every item gets length 8, initial value 1 and step 1; only types that read them use them.
ItemDef ItemOf(int32_t itemNo, int32_t typeNo, std::string text = "") {
  return {itemNo, typeNo, std::string(StoredTypeName(typeNo)), std::move(text), 8, 1, 1};
}

// Values that do not follow the clock, so that the file and the preview agree
// whenever they are made.
rowsmith::Setup JapaneseSetup(const std::string& records, const std::string& out) {
  // Six items are declared but five are defined. Undefined item 5 is filled with record and item
  // number, "00000001.0005" for record 1.
  rowsmith::Setup setup = SetupOf(records, "6", out, GEN_CSV_QUOTED);
  setup.items.Add(ItemOf(1, DT_SERIAL));
  // Half-width kana, a comma and double quotes inside a quoted CSV field. The quotes are written
  // as they are, which later draws the warning that the file will not read back as CSV.
  setup.items.Add(ItemOf(2, DT_STRING, Cp932Literal("ｶﾅ,\"全角\"")));
  setup.items.Add(ItemOf(3, DT_PREFECTURE));
  setup.items.Add(ItemOf(4, DT_HIRAGANA));
  setup.items.Add(ItemOf(6, DT_FULL_ALNUM));
  return setup;
}

// Without --raw, lines end in \n. The count caps the records shown: GEN_TEXT_ZERO with 2 records
// and 1000 asked prints both.
TEST_F(BatchPreviewTest, PrintsTheFirstRecordsForATerminal) {
  struct Case {
    int genType;
    std::string records, items, count, out;
  };
  const std::vector<Case> cases = {
      {GEN_CSV_EASY, "5", "2", "2",
       "\"00000001.0001\",\"00000001.0002\"\n\"00000002.0001\",\"00000002.0002\"\n"},
      {GEN_TEXT_RANDOM, "9", "5", "2", "P1kAl\nMiG2K\n"},
      {GEN_TEXT_ZERO, "2", "3", "1000", "000\n000\n"},  // fewer records than asked
      {GEN_CSV_BARE, "3", "1", "1", "00000001.0001\n"},
  };
  for (const Case& c : cases) {
    std::string settings = SettingsFileOf(SetupOf(c.records, c.items, InWork("out"), c.genType));
    BatchResult result = Run({"--preview", c.count, settings});
    EXPECT_EQ(result.exitStatus, 0) << c.genType;
    EXPECT_EQ(result.out, c.out) << c.genType;
    EXPECT_EQ(result.err, "") << c.genType;
    // A preview never creates the output file.
    EXPECT_EQ(WorkNames(), std::vector<std::string>{"set.ini"}) << c.genType;
  }
}

TEST_F(BatchPreviewTest, ShowsJapaneseAsUtf8AndRawAsTheFileHoldsIt) {
  std::string settings = SettingsFileOf(JapaneseSetup("50", InWork("data")));

  // The terminal form shows UTF-8 text with \n line ends.
  BatchResult terminal = Run({"--preview=2", settings});
  ASSERT_EQ(terminal.exitStatus, 0) << terminal.err;
  EXPECT_EQ(
      terminal.out,
      "\"1\",\"ｶﾅ,\"全角\"\",\"北海道\",\"あいうえお\",\"00000001.0005\",\"ＡＢＣＤＥＦＧ\"\n"
      "\"2\",\"ｶﾅ,\"全角\"\",\"青森県\",\"かきくけこ\",\"00000002.0005\",\"ＨＩＪＫＬＭＮ\"\n");

  // --raw prints the bytes the file would hold, CP932 with CR LF. It is checked against the file
  // the same settings write afterwards.
  BatchResult raw = Run({"--raw", "--preview", "7", settings});
  ASSERT_EQ(raw.exitStatus, 0) << raw.err;
  EXPECT_EQ(WorkNames(), std::vector<std::string>{"set.ini"});
  // The first seven records of the file the same settings write.
  ASSERT_EQ(Run({"-q", settings}).exitStatus, 0);
  std::string file = ReadFileBytes(InWork("data.csv"));
  size_t seventhEnd = 0;
  // Each find starts at the previous record's end, so after seven passes seventhEnd is just past
  // the seventh CR LF.
  for (int record = 0; record < 7; ++record) seventhEnd = file.find("\r\n", seventhEnd) + 2;
  EXPECT_EQ(raw.out, file.substr(0, seventhEnd));
  // Only the first two raw records are converted to UTF-8. They must read as the terminal preview
  // does, except that CR LF is kept.
  EXPECT_EQ(
      Cp932ToUtf8(raw.out.substr(0, raw.out.find("\r\n", raw.out.find("\r\n") + 2) + 2)),
      "\"1\",\"ｶﾅ,\"全角\"\",\"北海道\",\"あいうえお\",\"00000001.0005\",\"ＡＢＣＤＥＦＧ\"\r\n"
      "\"2\",\"ｶﾅ,\"全角\"\",\"青森県\",\"かきくけこ\",\"00000002.0005\",\"ＨＩＪＫＬＭＮ\"\r\n");
}

// Preview and run are given the same --now, so the file starts with exactly the preview's bytes.
// Undefined item 2 shows as "00000001.0002".
TEST_F(BatchPreviewTest, ShowsTheMomentNowGivesAsTheFileDoes) {
  rowsmith::Setup setup = SetupOf("3", "2", InWork("dated"), GEN_CSV_BARE);
  setup.items.Add(ItemOf(1, DT_DATETIME1));
  std::string settings = SettingsFileOf(setup);
  BatchResult preview = Run({"--preview", "2", "--raw", "--now=2031-12-24 23:59:58", settings});
  ASSERT_EQ(preview.exitStatus, 0) << preview.err;
  EXPECT_EQ(preview.out,
            "2031/12/24 23:59:58,00000001.0002\r\n2031/12/24 23:59:58,00000002.0002\r\n");
  ASSERT_EQ(Run({"-q", "--now=2031-12-24 23:59:58", settings}).exitStatus, 0);
  EXPECT_EQ(ReadFileBytes(InWork("dated.csv")).substr(0, preview.out.size()), preview.out);
}

// With --parts, the preview is the start of the part's file, and says which part it is.
TEST_F(BatchPreviewTest, ShowsThePartsFirstRecords) {
  // Ten records in three parts split 4, 3, 3 (part 2 is records 5 to 7). Twelve parts of ten
  // records leave part 12 empty, which the status reports instead of a range.
  std::string settings = SettingsFileOf(JapaneseSetup("10", InWork("data")));
  struct Case {
    std::vector<std::string> args;
    std::string part;  // the part's file
    std::string status;
  };
  const std::vector<Case> cases = {
      {{"--parts", "3", "--part", "2"},
       "data.part2-of-3.csv",
       "The first records of part 2 of 3 (records 5 to 7)."},
      {{"--parts=3", "--part=1"},
       "data.part1-of-3.csv",
       "The first records of part 1 of 3 (records 1 to 4)."},
      {{"--parts", "12", "--part", "12"},
       "data.part12-of-12.csv",
       "Part 12 of 12 holds no records."},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--raw", "--preview", "2"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.push_back(settings);
    BatchResult preview = Run(args);
    ASSERT_EQ(preview.exitStatus, 0) << preview.err;
    // Item 2's quotes, written as they are, come first.
    EXPECT_EQ(preview.err, Said("warning: item 2 has '\"' in its value, so the file will not "
                                "read back as CSV; write it with --quoting=rfc4180 (or "
                                "quoting=rfc4180 in the settings file's options)") +
                               Said(c.status));
    // The same arguments without --preview write the part's file, whose first two records must
    // equal the raw preview.
    std::vector<std::string> run = {"-q"};
    run.insert(run.end(), c.args.begin(), c.args.end());
    run.push_back(settings);
    ASSERT_EQ(Run(run).exitStatus, 0) << c.part;
    const std::string file = ReadFileBytes(InWork(c.part));
    size_t secondEnd = 0;
    // The loop stops at the file's end. An empty part therefore gives secondEnd 0 and an empty
    // string, matching an empty preview.
    for (int record = 0; record < 2 && secondEnd < file.size(); ++record) {
      secondEnd = file.find("\r\n", secondEnd) + 2;
    }
    EXPECT_EQ(preview.out, file.substr(0, secondEnd)) << c.part;
  }
  // Part 2 begins with record 5: its serial number.
  BatchResult part2 = Run({"--preview=1", "--parts=3", "--part=2", settings});
  // Part 2 starts at record 5, so its serial item reads "5".
  EXPECT_TRUE(part2.out.starts_with("\"5\",")) << part2.out;
}

// The output file already exists. The preview prints two spaces for one record of two items, asks
// no overwrite question and leaves the file's bytes alone.
TEST_F(BatchPreviewTest, NeitherAsksNorTouchesTheOutputFile) {
  std::string out = InWork("out.txt");
  WriteFileBytes(out, "keep me");
  BatchResult result =
      Run({"--preview", "1", SettingsFileOf(SetupOf("4", "2", out, GEN_TEXT_SPACE))});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.out, "  \n");
  EXPECT_EQ(result.err, "");  // no overwrite question
  EXPECT_EQ(ReadFileBytes(out), "keep me");
}

TEST_F(BatchPreviewTest, ASettingsFileWithoutHeaderNeedsYes) {
  WriteFileBytes(InWork("bare.ini"), "2\r\n3\r\n" + InWork("bare") + "\r\n5\r\n");
  const std::string question(msg::kSettingsNoHeaderQuestion);

  BatchResult result = Run({"--preview", "5", InWork("bare.ini")});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err,
            Prefixed(question) + " [y/N] n (--preview asks nothing; --yes answers Yes)\n");

  result = Run({"--preview", "5", "-y", InWork("bare.ini")});
  EXPECT_EQ(result.exitStatus, 0);
  // With -y the question is answered yes, shown on stderr, and both three-space records are
  // printed.
  EXPECT_EQ(result.out, "   \n   \n");
  EXPECT_EQ(result.err, Prefixed(question) + " [y/N] y (--yes)\n");
  EXPECT_EQ(WorkNames(), std::vector<std::string>{"bare.ini"});
}

// Preview applies the run's count and size checks but never opens the output. An empty name or a
// Windows path still previews.
TEST_F(BatchPreviewTest, RefusesWhatARunRefusesButNeedsNoFileName) {
  struct Case {
    std::string records, items, name;
    std::string_view message;  // empty: previewed
  };
  const std::vector<Case> cases = {
      {"0", "1", "x", msg::kRecordCountBelowOne},
      {"3", "", "x", msg::kItemCountBelowOne},
      {"1600000000", "39", "x", msg::kSizeOverLimit},
      {"1", "1", "", ""},
      {"1", "1", "D:\\out\\x.csv", ""},
  };
  for (const Case& c : cases) {
    BatchResult result =
        Run({"--preview", "3", SettingsFileOf(SetupOf(c.records, c.items, c.name, GEN_CSV_EASY))});
    if (c.message.empty()) {
      EXPECT_EQ(result.exitStatus, 0) << c.name;
      EXPECT_EQ(result.out, "\"00000001.0001\"\n") << c.name;
      EXPECT_EQ(result.err, "");
    } else {
      EXPECT_EQ(result.exitStatus, 1) << c.message;
      EXPECT_EQ(result.out, "") << c.message;
      EXPECT_EQ(result.err, Said(c.message));
    }
    EXPECT_EQ(WorkNames(), std::vector<std::string>{"set.ini"}) << c.message;
  }
}

// A record of 5,000,000 items is 5,000,002 bytes, more than the 4 MiB cap (4 << 20 = 4194304).
// Only the first 4194304 bytes of record 1 are shown, and record 2 not at all.
TEST_F(BatchPreviewTest, SaysWhenRecordsAreLongerThanItShows) {
  BatchResult result =
      Run({"--preview", "2", "--raw", SettingsFileOf(SetupOf("2", "5000000", "x", GEN_TEXT_ZERO))});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.out, std::string(4 << 20, '0'));
  EXPECT_EQ(result.err,
            "rowsmith-batch: The records are long: only their first 4194304 bytes are shown.\n");
}

// Each is a usage error with the help hint: a count of 1001 (1000 is accepted above), --raw
// without --preview, and --preview with -o.
TEST_F(BatchPreviewTest, UsageErrorsWriteNothing) {
  std::string settings = SettingsFileOf(SetupOf("1", "1", InWork("x"), GEN_CSV_EASY));
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--preview", "1001", settings},
        std::vector<std::string>{"--raw", settings},
        std::vector<std::string>{"--preview", "2", "-o", InWork("y.csv"), settings}}) {
    BatchResult result = Run(args);
    EXPECT_EQ(result.exitStatus, 2) << args[0];
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("Try 'rowsmith-batch --help'"), std::string::npos);
  }
  EXPECT_EQ(WorkNames(), std::vector<std::string>{"set.ini"});
}

}  // namespace
}  // namespace rowsmith
