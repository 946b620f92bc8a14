#include "settings/settings_reader.h"

#include <gtest/gtest.h>

#include <climits>

#include "settings/settings_writer.h"
#include "settings_samples.h"

namespace rowsmith {
namespace {

using testing::CrLfLines;

std::string Block(int itemNo, int typeNo, const std::string& name = "n",
                  const std::string& text = "t") {
  return CrLfLines({std::to_string(itemNo), std::to_string(typeNo), name, text, "1", "2", "3"});
}

std::string Repeat(const std::string& s, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += s;
  return out;
}

const std::string kHeader = "[ROWSMITH_DEFINE_FILE2]\r\n";
const std::string kPreviousHeader = "[ROWSMITH_DEFINE_FILE1]\r\n";
const std::string kSetupLines = CrLfLines({"10", "3", "out", "4"});

OpenedSettings ParsedOk(const std::string& bytes, SettingsVariant variant) {
  ParsedSettings parsed = ParseSettings(bytes, variant);
  EXPECT_FALSE(parsed.problem) << "refused at line " << parsed.problem->line;
  return parsed.settings;
}

Setup Applied(const OpenedSettings& opened) {
  rowsmith::Setup setup;
  ApplyOpenedSettings(opened, setup);
  return setup;
}

Setup RoundTrip(const Setup& setup) {
  FormattedSettings formatted = FormatSettings(setup);
  EXPECT_FALSE(formatted.problem);
  std::string bytes = testing::Joined(formatted.writes);
  EXPECT_EQ(VariantOfHeader(bytes), SETTINGS_FILE2);
  return Applied(ParsedOk(bytes, SETTINGS_FILE2));
}

TEST(ParseSettings, ReadsTheWorkedExample) {
  ASSERT_EQ(VariantOfHeader(testing::kWorkedExampleFile), SETTINGS_FILE2);
  OpenedSettings opened = ParsedOk(testing::kWorkedExampleFile, SETTINGS_FILE2);
  EXPECT_EQ(opened.genType, 2);
  EXPECT_EQ(opened.variant, SETTINGS_FILE2);
  EXPECT_EQ(Applied(opened), testing::WorkedExampleSetup());
}

TEST(ParseSettings, RoundTripsEveryGenTypeAndEveryItemField) {
  for (int genType = 1; genType <= 7; ++genType) {
    rowsmith::Setup setup;
    setup.recordCountText = " -12abc";
    setup.itemCountText = "";
    setup.outputNameText = Cp932Literal("c:\\データ\\表.csv");
    setup.genType = genType;
    setup.items.Add({7, 3, Cp932Literal("電話番号"), "", 0, 0, 0});
    // Codes outside 1..17 come back as they went, as items without a type.
    setup.items.Add(
        {-2, 99, std::string(127, 'N'), std::string(127, 'T'), -9, INT_MIN, INT_MAX, {}, true});
    setup.items.Add({2, 11, "", "with\rCR and spaces ", 123456789, -1, 0});
    // 0x5C second bytes.
    setup.items.Add({7, 0, Cp932Literal("表"), Cp932Literal("ソ"), 1, 2, 3, {}, true});
    EXPECT_EQ(RoundTrip(setup), setup) << "GenType " << genType;
  }
}

TEST(ParseSettings, AFileOfFiveLinesEmptiesTheTable) {
  OpenedSettings opened = ParsedOk(kHeader + kSetupLines, SETTINGS_FILE2);
  EXPECT_EQ(opened.items.Count(), 0);
  EXPECT_EQ(opened.recordCountText, "10");
  EXPECT_EQ(opened.itemCountText, "3");
  EXPECT_EQ(opened.outputNameText, "out");
  EXPECT_EQ(opened.genType, 4);
}

TEST(ParseSettings, MissingLinesReadAsEmptyAndTheTableIsStillReplaced) {
  OpenedSettings opened = ParsedOk(kHeader + "5\r\n", SETTINGS_FILE2);
  EXPECT_EQ(opened.recordCountText, "5");
  EXPECT_EQ(opened.itemCountText, "");
  EXPECT_EQ(opened.outputNameText, "");
  EXPECT_EQ(opened.genType, std::nullopt);
  rowsmith::Setup setup = testing::WorkedExampleSetup();
  ApplyOpenedSettings(opened, setup);
  EXPECT_EQ(setup.items.Count(), 0);
  EXPECT_EQ(setup.genType, 2);  // the mode stays as it was
}

TEST(VariantOfHeader, ComparesTheWholeFirstLineWithItsLineEnd) {
  EXPECT_EQ(VariantOfHeader(kPreviousHeader + kSetupLines), SETTINGS_FILE1);
  EXPECT_EQ(VariantOfHeader("[ROWSMITH_DEFINE_FILE2]\n10\n"), SETTINGS_FILE2);
  EXPECT_EQ(VariantOfHeader("[ROWSMITH_DEFINE_FILE2]\r"), std::nullopt);
  EXPECT_EQ(VariantOfHeader("[ROWSMITH_DEFINE_FILE2]"), std::nullopt);
  EXPECT_EQ(VariantOfHeader("[ROWSMITH_DEFINE_FILE2] \r\n"), std::nullopt);
  EXPECT_EQ(VariantOfHeader(""), std::nullopt);
}

TEST(ParseSettings, ConvertsTypeCodesOfThePreviousFormatOnly) {
  const std::vector<std::pair<int, int>> conversions = {
      {-3, -3}, {0, 0}, {5, 5}, {6, 7}, {7, 9}, {15, 17}, {16, 18}, {INT_MAX, INT_MAX}};
  std::string items;
  for (const auto& [before, after] : conversions) items += Block(1, before);
  OpenedSettings previous = ParsedOk(kPreviousHeader + kSetupLines + items, SETTINGS_FILE1);
  OpenedSettings headerless = ParsedOk(kSetupLines + items, SETTINGS_HEADERLESS);
  ASSERT_EQ(previous.items.Count(), static_cast<int32_t>(conversions.size()));
  ASSERT_EQ(headerless.items.Count(), static_cast<int32_t>(conversions.size()));
  for (size_t i = 0; i < conversions.size(); ++i) {
    auto index = static_cast<int32_t>(i);
    EXPECT_EQ(previous.items.At(index).nTypeNo, conversions[i].second) << conversions[i].first;
    EXPECT_EQ(headerless.items.At(index).nTypeNo, conversions[i].first);
    EXPECT_EQ(previous.items.At(index).szTypeName, "n");  // names are read unchanged
  }
}

TEST(ParseSettings, HeaderlessTakesTheFirstLineAsTheRecordCount) {
  OpenedSettings opened = ParsedOk(
      "[ROWSMITH_DEFINE_FILE2]\n" + CrLfLines({"2", "x", "5"}) + Block(1, 6), SETTINGS_HEADERLESS);
  EXPECT_EQ(opened.recordCountText, "[ROWSMITH_DEFINE_FILE2]");
  EXPECT_EQ(opened.itemCountText, "2");
  EXPECT_EQ(opened.outputNameText, "x");
  EXPECT_EQ(opened.genType, 5);
  ASSERT_EQ(opened.items.Count(), 1);
  EXPECT_EQ(opened.items.At(0).nTypeNo, 6);
  EXPECT_EQ(opened.variant, SETTINGS_HEADERLESS);
}

// A file whose lines end in LF alone reads as the same file with CR LF.
TEST(ParseSettings, LfLinesReadAsCrLfLinesInEveryFormat) {
  const std::vector<std::string> setUp = {"123", "45", "name.csv", "3"};
  // 連番 and 文字列: double-byte characters at the end of a line.
  const std::vector<std::string> block = {
      "12", "7", "\x98\x41\x94\xD4", "\x95\xB6\x8E\x9A\x97\xF1", "8", "1", "25"};
  auto lines = [](const std::vector<std::string>& texts, const std::string& end) {
    std::string out;
    for (const std::string& text : texts) out += text + end;
    return out;
  };
  struct Case {
    SettingsVariant variant;
    std::string header;
  };
  for (const Case& c :
       {Case{SETTINGS_HEADERLESS, ""}, Case{SETTINGS_FILE2, "[ROWSMITH_DEFINE_FILE2]"},
        Case{SETTINGS_FILE1, "[ROWSMITH_DEFINE_FILE1]"}}) {
    const std::vector<std::string> header =
        c.header.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.header};
    const std::string lf = lines(header, "\n") + lines(setUp, "\n") + lines(block, "\n");
    const std::string crLf = lines(header, "\r\n") + lines(setUp, "\r\n") + lines(block, "\r\n");
    if (!c.header.empty()) {
      EXPECT_EQ(VariantOfHeader(lf), c.variant) << c.header;
    }
    OpenedSettings opened = ParsedOk(lf, c.variant);
    EXPECT_EQ(opened.recordCountText, "123") << c.variant;
    EXPECT_EQ(opened.itemCountText, "45") << c.variant;
    EXPECT_EQ(opened.outputNameText, "name.csv") << c.variant;
    EXPECT_EQ(opened.genType, 3) << c.variant;
    ASSERT_EQ(opened.items.Count(), 1) << c.variant;
    EXPECT_EQ(opened.items.At(0).szTypeName, "\x98\x41\x94\xD4") << c.variant;
    EXPECT_EQ(opened.items.At(0).szText, "\x95\xB6\x8E\x9A\x97\xF1") << c.variant;
    EXPECT_EQ(opened.items.At(0).nIncrement, 25) << c.variant;
    OpenedSettings fromCrLf = ParsedOk(crLf, c.variant);
    EXPECT_EQ(opened.items.At(0), fromCrLf.items.At(0)) << c.variant;
  }
}

TEST(ParseSettings, TheLastLineLosesTwoBytesEvenWithoutALineEnd) {
  OpenedSettings opened = ParsedOk(
      kHeader + CrLfLines({"1", "2", "o", "1"}) + CrLfLines({"1", "2", "n", "t", "3", "4"}) + "567",
      SETTINGS_FILE2);
  ASSERT_EQ(opened.items.Count(), 1);
  EXPECT_EQ(opened.items.At(0).nIncrement, 5);
}

TEST(ParseSettings, GenTypeLinesOutsideOneToSevenLeaveTheModeButItemsAreRead) {
  for (std::string line : {"0", "8", "abc", "-1", ""}) {
    OpenedSettings opened =
        ParsedOk(kHeader + CrLfLines({"1", "1", "o", line}) + Block(1, 1), SETTINGS_FILE2);
    EXPECT_EQ(opened.genType, std::nullopt) << line;
    EXPECT_EQ(opened.items.Count(), 1) << line;
  }
  EXPECT_EQ(ParsedOk(kHeader + CrLfLines({"1", "1", "o", " +7x"}), SETTINGS_FILE2).genType, 7);
}

TEST(ParseSettings, OnlyCompleteBlocksBecomeItems) {
  const std::string partial = CrLfLines({"9", "1", "cut"});
  for (int blocks : {0, 1, 4}) {
    std::string items = Repeat(Block(1, 1), blocks);
    EXPECT_EQ(ParsedOk(kHeader + kSetupLines + items, SETTINGS_FILE2).items.Count(), blocks);
    EXPECT_EQ(ParsedOk(kHeader + kSetupLines + items + partial, SETTINGS_FILE2).items.Count(),
              blocks);
  }
}

TEST(ParseSettings, ReadsNumbersAsAtoiClampedTo32Bits) {
  std::string block = CrLfLines({" 12abc", "-5", "n", "t", "99999999999", "-99999999999", "x"});
  OpenedSettings opened = ParsedOk(kHeader + kSetupLines + block, SETTINGS_FILE2);
  ASSERT_EQ(opened.items.Count(), 1);
  EXPECT_EQ(opened.items.At(0), (ItemDef{12, -5, "n", "t", INT_MAX, INT_MIN, 0, {}, true}));
}

TEST(ParseSettings, KeepsTheOrderAndRepeatedItemNumbers) {
  OpenedSettings opened =
      ParsedOk(kHeader + kSetupLines + Block(5, 1) + Block(2, 2) + Block(5, 3), SETTINGS_FILE2);
  ASSERT_EQ(opened.items.Count(), 3);
  EXPECT_EQ(opened.items.At(0).nTypeNo, 1);
  EXPECT_EQ(opened.items.At(1).nItemNo, 2);
  EXPECT_EQ(opened.items.At(2).nTypeNo, 3);
}

TEST(ParseSettings, AcceptsTheLongestLinesAndTextsAndAFullTable) {
  std::string longBox(kMaxBoxTextBytes, 'b');
  std::string items =
      Repeat(Block(1, 11, std::string(127, 'n'), std::string(127, 't')), ItemTable::kCapacity);
  std::string file = kHeader + CrLfLines({longBox, "1", "o", "1"}) + items + CrLfLines({"1", "2"});
  OpenedSettings opened = ParsedOk(file, SETTINGS_FILE2);
  EXPECT_EQ(opened.recordCountText, longBox);
  EXPECT_EQ(opened.items.Count(), ItemTable::kCapacity);
}

struct RefusedFile {
  const char* name;
  std::string bytes;
  SettingsVariant variant;
  ReadProblem::Kind kind;
  int line;
};

class ParseSettingsRefuses : public ::testing::TestWithParam<RefusedFile> {};

TEST_P(ParseSettingsRefuses, TheWholeFileAtTheFirstFault) {
  ParsedSettings parsed = ParseSettings(GetParam().bytes, GetParam().variant);
  ASSERT_TRUE(parsed.problem);
  EXPECT_EQ(parsed.problem->kind, GetParam().kind);
  EXPECT_EQ(parsed.problem->line, GetParam().line);
}

const std::string kLine256 = std::string(254, '1') + "\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseSettingsRefuses,
    ::testing::Values(
        RefusedFile{"LongBoxLine", kHeader + "1\r\n" + kLine256, SETTINGS_FILE2,
                    ReadProblem::LineTooLong, 3},
        RefusedFile{"LongFirstLineWithoutHeader", kLine256, SETTINGS_HEADERLESS,
                    ReadProblem::LineTooLong, 1},
        RefusedFile{"LongNumberLineInABlock", kHeader + kSetupLines + "1\r\n" + kLine256,
                    SETTINGS_FILE2, ReadProblem::LineTooLong, 7},
        RefusedFile{"LongLastLineWithoutLineEnd", kHeader + kSetupLines + std::string(256, '1'),
                    SETTINGS_FILE2, ReadProblem::LineTooLong, 6},
        RefusedFile{"LongLineInAPartialBlock", kHeader + kSetupLines + Block(1, 1) + kLine256,
                    SETTINGS_FILE2, ReadProblem::LineTooLong, 13},
        RefusedFile{"NulInANumber", kHeader + kSetupLines + std::string("1\0\r\n", 4),
                    SETTINGS_FILE2, ReadProblem::NulByte, 6},
        RefusedFile{"NulInTheFileName", kHeader + CrLfLines({"1", "1", std::string("a\0b", 3)}),
                    SETTINGS_FILE2, ReadProblem::NulByte, 4},
        RefusedFile{"TypeNameOf128Bytes",
                    kHeader + kSetupLines + Block(1, 1, std::string(128, 'n')), SETTINGS_FILE2,
                    ReadProblem::TextTooLong, 8},
        RefusedFile{"StringOf128Bytes",
                    kHeader + kSetupLines + Block(1, 1, "n", std::string(128, 't')), SETTINGS_FILE2,
                    ReadProblem::TextTooLong, 9},
        RefusedFile{"FileNameNotCodePage932", kHeader + CrLfLines({"1", "1", "c:\\\xFF.csv"}),
                    SETTINGS_FILE2, ReadProblem::NotCp932, 4},
        // Saved as UTF-8 by an editor: the hint tells how to convert it.
        RefusedFile{"FileNameInAUtf8File", kHeader + CrLfLines({"1", "1", "出力"}), SETTINGS_FILE2,
                    ReadProblem::Utf8Text, 4},
        RefusedFile{"HalfACharacterInACrLfLine", kHeader + CrLfLines({"1", "1", "\x95\xB6\x8E"}),
                    SETTINGS_FILE2, ReadProblem::NotCp932, 4},
        RefusedFile{"MoreThan1000Blocks",
                    kHeader + kSetupLines + Repeat(Block(1, 1), ItemTable::kCapacity + 1),
                    SETTINGS_FILE2, ReadProblem::TooManyItems, 5 + 7 * (ItemTable::kCapacity + 1)}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(ParseSettings, IgnoresBytesOutsideCodePage932InNumberLines) {
  OpenedSettings opened =
      ParsedOk(kHeader + CrLfLines({"1", "1", "o", "2\xFF"}) + Block(3, 1), SETTINGS_FILE2);
  EXPECT_EQ(opened.genType, 2);
  EXPECT_EQ(opened.items.Count(), 1);
}

TEST(ReadRefusalMessage, NamesTheLine) {
  EXPECT_EQ(ReadRefusalMessage({ReadProblem::LineTooLong, 12, 255}),
            "設定ファイルが開けません。\n\n12行目が長すぎます（改行を含めて255バイトまで）。");
  EXPECT_EQ(ReadRefusalMessage({ReadProblem::TooManyItems, 7012}),
            "設定ファイルが開けません。\n\n項目が1000件を超えています（7012行目）。");
  EXPECT_EQ(ReadRefusalMessage({ReadProblem::Utf8Text, 4}),
            "設定ファイルが開けません。\n\n"
            "4行目にShift_JIS（コードページ932）の文字でないバイトがあります。\n\n"
            "このファイルはUTF-8で保存されているようです。Shift_JISに変換してから開いて下さい"
            "（例：iconv -f UTF-8 -t CP932 元のファイル > 新しいファイル）。");
}

// The window names an option by its label and key, rowsmith-batch by the key.
TEST(ReadRefusalMessage, NamesAnOptionAsTheCallerAsks) {
  const ReadProblem twice{ReadProblem::DuplicateOption, 16, 0, "seed"};
  EXPECT_EQ(ReadRefusalMessage(twice),
            "設定ファイルが開けません。\n\n16行目の「seed」は前の行にもあります。");
  EXPECT_EQ(ReadRefusalMessage(twice, KeyNaming::LabelAndKey),
            "設定ファイルが開けません。\n\n16行目の「乱数の種（seed）」は前の行にもあります。");
  const ReadProblem unknown{ReadProblem::UnknownOption, 16, 0, "colour"};
  EXPECT_EQ(ReadRefusalMessage(unknown, KeyNaming::LabelAndKey),
            "設定ファイルが開けません。\n\n16行目の「colour」は知らないオプションです。");
}

}  // namespace
}  // namespace rowsmith
