// FILE3 from the reader's side: what it takes, what it refuses (with the
// message and the line), and how the older formats keep their meaning.
#include <gtest/gtest.h>

#include <climits>

#include "settings/settings_reader.h"
#include "settings_samples.h"
#include "types/type_catalogue.h"

namespace rowsmith {
namespace {

using testing::CrLfLines;
using testing::Params;

const std::string kHeader(kFile3Header);
const std::string kSetupLines = CrLfLines({"10", "3", "out", "4"});
const std::string kOptions(kOptionsHeader);

// Lines 6 to 13 when it is the first block; its parameter line is the eighth.
std::string Block(int itemNo, const std::string& typeNo, const std::string& params = "",
                  const std::string& text = "") {
  return CrLfLines({std::to_string(itemNo), typeNo, "n", text, "1", "2", "3", params});
}

// Drops the CR LF that CrLfLines puts after the last line, so the file's last line has no line end
// at all.
std::string WithoutLastLineEnd(const std::string& bytes) {
  return bytes.substr(0, bytes.size() - 2);
}

// Items 1 to `count` of type 1.
std::string Blocks(int count) {
  std::string out;
  // The numbers run from 1 without gaps or repeats, so only the number of blocks can make such a
  // file fail.
  for (int itemNo = 1; itemNo <= count; ++itemNo) out += Block(itemNo, "1");
  return out;
}

// The message is streamed only when the expectation fails, so problem is dereferenced only when it
// holds a value. The settings come back even then, so the caller's own checks still run and
// report.
OpenedSettings ParsedOk(const std::string& bytes, SettingsVariant variant = SETTINGS_FILE3) {
  ParsedSettings parsed = ParseSettings(bytes, variant);
  EXPECT_FALSE(parsed.problem) << ReadRefusalMessage(*parsed.problem);
  return parsed.settings;
}

struct RefusedFile {
  const char* name;
  std::string bytes;
  // The test adds the shared first sentence of every refusal, so each reason holds only the part
  // that names the line.
  std::string reason;  // after "設定ファイルが開けません。\n\n"
};

class File3ReaderRefuses : public ::testing::TestWithParam<RefusedFile> {};

// Each parameter is a whole file, which must be refused outright with a message naming the
// offending line.
TEST_P(File3ReaderRefuses, TheWholeFileNamingTheLine) {
  ParsedSettings parsed = ParseSettings(GetParam().bytes, SETTINGS_FILE3);
  ASSERT_TRUE(parsed.problem);
  EXPECT_EQ(ReadRefusalMessage(*parsed.problem),
            "設定ファイルが開けません。\n\n" + GetParam().reason);
}

const std::string kOneItem = kHeader + kSetupLines + Block(1, "18");
// One message covers every malformed now value: a date that does not exist, a missing time, a
// different form, or a trailing blank.
const std::string kNowRefused =
    "15行目の「now」の値は「YYYY-MM-DD HH:MM:SS」の形の実在する日時（空欄は現在の日時）にして下さい"
    "。";

// The line named is the one lacking CR LF. A line ending in CR alone is refused as if it had no
// line end, although LF alone is accepted elsewhere in this file.
INSTANTIATE_TEST_SUITE_P(
    LineEnds, File3ReaderRefuses,
    ::testing::Values(
        RefusedFile{"LastLineWithoutLineEnd",
                    WithoutLastLineEnd(kHeader + kSetupLines + Block(1, "18", "min=2")),
                    "13行目が改行（CR LF）で終わっていません。"},
        RefusedFile{"TextLineEndingInCrOnly", kHeader + kSetupLines + "1\r\n11\r\nn\r",
                    "8行目が改行（CR LF）で終わっていません。"},
        RefusedFile{"OptionLineWithoutLineEnd", kOneItem + kOptions + "seed=1",
                    "15行目が改行（CR LF）で終わっていません。"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The line named is the last one present, after which more was expected. A bare header gives 1 and
// two setup lines give 3. A block cut after its third number gives 12, since even an empty
// parameter line must be present.
INSTANTIATE_TEST_SUITE_P(
    EndsEarly, File3ReaderRefuses,
    ::testing::Values(
        RefusedFile{"AfterTheHeader", kHeader, "1行目の後に続くはずの行がありません。"},
        RefusedFile{"InTheSetUpLines", kHeader + CrLfLines({"10", "3"}),
                    "3行目の後に続くはずの行がありません。"},
        RefusedFile{"InsideABlock", kHeader + kSetupLines + CrLfLines({"1", "18", "n"}),
                    "8行目の後に続くはずの行がありません。"},
        RefusedFile{"BeforeTheParameterLine",
                    kHeader + kSetupLines + CrLfLines({"1", "18", "n", "", "1", "2", "3"}),
                    "12行目の後に続くはずの行がありません。"},
        RefusedFile{"InsideTheSecondBlock", kOneItem + CrLfLines({"2"}),
                    "14行目の後に続くはずの行がありません。"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Lines, File3ReaderRefuses,
    ::testing::Values(
        RefusedFile{"SetUpLineOver255Bytes",
                    kHeader + "1\r\n" + std::string(254, '1') + "\r\n" + CrLfLines({"o", "1"}),
                    "3行目が長すぎます（改行を含めて255バイトまで）。"},
        RefusedFile{"ParameterLineOver8192Bytes",
                    kHeader + kSetupLines + Block(1, "22", "choices=" + std::string(8183, 'c')),
                    "13行目が長すぎます（改行を含めて8192バイトまで）。"},
        // A line that ends in LF alone fits one byte more than the text may hold:
        // the limit said is the text's.
        RefusedFile{"ParameterTextOf8191BytesEndingInLf",
                    kHeader + kSetupLines + CrLfLines({"1", "22", "n", "", "1", "2", "3"}) +
                        "choices=" + std::string(8183, 'c') + "\n",
                    "13行目の文字列が長すぎます（8190バイトまで）。"},
        RefusedFile{"CountOf254BytesEndingInLf",
                    kHeader + "1\r\n" + std::string(254, '1') + "\n" + CrLfLines({"o", "1"}),
                    "3行目の文字列が長すぎます（253バイトまで）。"},
        RefusedFile{"NulInAParameterLine",
                    kHeader + kSetupLines + Block(1, "1", std::string("name=a\0", 7)),
                    "13行目にNULバイトがあります。"},
        RefusedFile{"ParameterLineNotCodePage932",
                    kHeader + kSetupLines + Block(1, "1", "name=a\x81"),
                    "13行目にShift_JIS（コードページ932）の文字でないバイトがあります。"},
        RefusedFile{"TypeNameOf128Bytes",
                    kHeader + kSetupLines +
                        CrLfLines({"1", "18", std::string(128, 'n'), "", "0", "0", "0", ""}),
                    "8行目の文字列が長すぎます（127バイトまで）。"},
        RefusedFile{"MoreThan1000Blocks", kHeader + kSetupLines + Blocks(ItemTable::kCapacity + 1),
                    "項目が1000件を超えています（8013行目）。"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

const std::string kGenTypeValues =
    "1：ＣＳＶ形式のオプション無し、2：ＣＳＶ形式のオプション指定、"
    "3：ＣＳＶ形式のオプション指定でダブルクォート無し、4：テキスト形式のゼロ埋め、"
    "5：テキスト形式の空白埋め、6：テキスト形式のランダム、7：テキスト形式のオプション指定";

// The numbers that decide what a run writes: a hand edit that would change them
// unseen is refused at its line.
INSTANTIATE_TEST_SUITE_P(
    Numbers, File3ReaderRefuses,
    ::testing::Values(
        RefusedFile{"ModeEight", kHeader + CrLfLines({"10", "3", "out", "8"}) + Block(1, "18"),
                    "5行目のモード「8」は1〜7のいずれかにして下さい（" + kGenTypeValues + "）。"},
        RefusedFile{"ModeZero", kHeader + CrLfLines({"10", "3", "out", "0"}),
                    "5行目のモード「0」は1〜7のいずれかにして下さい（" + kGenTypeValues + "）。"},
        RefusedFile{"ModeWithTextAfterIt", kHeader + CrLfLines({"10", "3", "out", "2x"}),
                    "5行目のモード「2x」は1〜7のいずれかにして下さい（" + kGenTypeValues + "）。"},
        RefusedFile{"RecordCountWithCommas", kHeader + CrLfLines({"100,000", "3", "out", "2"}),
                    "2行目のレコード数「100,000」は数字だけで書いて下さい。"},
        RefusedFile{"RecordCountWithAnExponent", kHeader + CrLfLines({"1e5", "3", "out", "2"}),
                    "2行目のレコード数「1e5」は数字だけで書いて下さい。"},
        RefusedFile{"ItemCountWithABlank", kHeader + CrLfLines({"10", " 3", "out", "2"}),
                    "3行目の項目数「 3」は数字だけで書いて下さい。"},
        RefusedFile{"CharacterCountWithASign", kHeader + CrLfLines({"10", "+3", "out", "4"}),
                    "3行目の文字数「+3」は数字だけで書いて下さい。"},
        RefusedFile{"CountBeforeABadMode", kHeader + CrLfLines({"10", "1e1", "out", "9"}),
                    "3行目の項目数「1e1」は数字だけで書いて下さい。"},
        RefusedFile{"ItemNumberZero", kHeader + kSetupLines + Block(0, "18"),
                    "6行目の項目番号「0」は1以上の数を数字だけで書いて下さい。"},
        RefusedFile{"ItemNumberNegative", kHeader + kSetupLines + Block(-1, "18"),
                    "6行目の項目番号「-1」は1以上の数を数字だけで書いて下さい。"},
        RefusedFile{"ItemNumberWithText",
                    kOneItem + CrLfLines({"2a", "18", "n", "", "1", "2", "3", ""}),
                    "14行目の項目番号「2a」は1以上の数を数字だけで書いて下さい。"},
        RefusedFile{"ItemNumberPast32Bits", kHeader + kSetupLines + CrLfLines({"2147483648"}),
                    "6行目の項目番号「2147483648」は1以上の数を数字だけで書いて下さい。"},
        RefusedFile{"ItemNumberTwice",
                    kHeader + CrLfLines({"10", "3", "out", "2"}) + Block(1, "18") + Block(2, "18") +
                        Block(1, "19"),
                    "22行目の項目番号1は6行目の項目と同じ番号です。"},
        RefusedFile{"ItemNumberTwiceInAModeWithoutItems", kOneItem + Block(1, "18"),
                    "14行目の項目番号1は6行目の項目と同じ番号です。"},
        RefusedFile{"ItemPastTheItemCount",
                    kHeader + CrLfLines({"10", "3", "out", "3"}) + Block(4, "18"),
                    "6行目の項目番号4が項目数（3）を超えています（この項目は書き出されません）。"},
        RefusedFile{"MoreBlocksThanItems",
                    kHeader + CrLfLines({"10", "2", "out", "7"}) + Block(1, "18") + Block(2, "18") +
                        Block(3, "18"),
                    "22行目のアイテム番号3がアイテム数（2）を超えています（この項目は書き出されま"
                    "せん）。"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// What the numbers' rules leave alone: empty counts (a run refuses them with its
// own message), columns without an item (their default cells), and items in the
// modes that write none.
TEST(File3Reader, TakesNumbersThatChangeNothingUnseen) {
  // The setup lines, then the item numbers of the type-18 blocks that follow them.
  struct Case {
    std::string setUp;
    std::vector<int> itemNos;
  };
  // The cases are: empty counts with no items; a count with leading zeros and items out of order;
  // items past the count in mode 1; the largest 32-bit item number in mode 4; and an item number
  // under an empty count in mode 7, where there is no count to exceed.
  const Case cases[] = {
      {CrLfLines({"", "", "out", "2"}), {}},
      {CrLfLines({"0100", "5", "out", "2"}), {5, 2}},
      {CrLfLines({"10", "3", "out", "1"}), {9, 4}},
      {CrLfLines({"10", "3", "out", "4"}), {2147483647}},
      {CrLfLines({"10", "", "out", "7"}), {8}},
  };
  for (const Case& c : cases) {
    std::string file = kHeader + c.setUp;
    for (int itemNo : c.itemNos) file += Block(itemNo, "18");
    OpenedSettings opened = ParsedOk(file);
    // Items keep their file order, so the second case reads back 5 and then 2.
    ASSERT_EQ(opened.items.Count(), static_cast<int32_t>(c.itemNos.size())) << file;
    for (size_t i = 0; i < c.itemNos.size(); ++i) {
      EXPECT_EQ(opened.items.At(static_cast<int32_t>(i)).nItemNo, c.itemNos[i]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Types, File3ReaderRefuses,
    ::testing::Values(RefusedFile{"CodePastTheCatalogue",
                                  kHeader + kSetupLines +
                                      Block(1, std::to_string(FirstCodeWithoutType())),
                                  "7行目の種類コード" + std::to_string(FirstCodeWithoutType()) +
                                      "はこのバージョンにはありません。"},
                      RefusedFile{"CodeZero", kHeader + kSetupLines + Block(1, "0"),
                                  "7行目の種類コード0はこのバージョンにはありません。"},
                      RefusedFile{"CodeThatIsNoNumber", kOneItem + Block(2, "abc"),
                                  "15行目の種類コードabcはこのバージョンにはありません。"},
                      RefusedFile{"TextOfANewType", kHeader + kSetupLines + Block(1, "19", "", "t"),
                                  "9行目の文字列は空にして下さい（この種類では使いません）。"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Each reason names the parameter line, the item number and the type's name in parentheses. Pairs
// are split at ';', so "min=1;unique" leaves a pair without '='. The source text "a\\b" is one
// backslash before a letter. 2024-02-30 is not a real date. Type 22 refuses an empty parameter
// line because its choices key then has no value.
INSTANTIATE_TEST_SUITE_P(
    Parameters, File3ReaderRefuses,
    ::testing::Values(
        RefusedFile{"KeyTheTypeDoesNotTake", kHeader + kSetupLines + Block(1, "1", "min=1"),
                    "13行目の項目番号1（連番）の「min」：この種類では使えないキーです。"},
        RefusedFile{"ValueOfTheWrongKind", kHeader + kSetupLines + Block(1, "18", "max=x"),
                    "13行目の項目番号1（整数）の「max」：整数ではありません。"},
        RefusedFile{"PairWithoutEquals", kHeader + kSetupLines + Block(1, "18", "min=1;unique"),
                    "13行目の項目番号1（整数）の設定「unique」：「キー=値」の形になっていません。"},
        RefusedFile{"KeyGivenTwice", kHeader + kSetupLines + Block(1, "18", "min=1;min=2"),
                    "13行目の項目番号1（整数）の設定「min=2」：同じキーが2回あります。"},
        RefusedFile{"BackslashBeforeALetter", kHeader + kSetupLines + Block(1, "1", "name=a\\b"),
                    "13行目の項目番号1（連番）の設定「name=a\\b」：「\\」の後は「;」「|」「\\」の"
                    "いずれかにして下さい。"},
        RefusedFile{
            "ParameterOfTheSecondBlock", kOneItem + Block(2, "20", "from=2024-02-30"),
            "21行目の項目番号2（日付（範囲））の「from」：日付（YYYY-MM-DD）ではありません。"},
        RefusedFile{"ChoiceWithoutChoices", kHeader + kSetupLines + Block(3, "22"),
                    "13行目の項目番号3（選択肢）の「choices」：値がありません。"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Options, File3ReaderRefuses,
    ::testing::Values(
        RefusedFile{"LineWithoutEquals", kOneItem + kOptions + CrLfLines({"seed"}),
                    "15行目が「キー=値」の形になっていません。"},
        RefusedFile{"EmptyLine", kOneItem + kOptions + CrLfLines({""}),
                    "15行目が「キー=値」の形になっていません。"},
        RefusedFile{"LineWithoutKey", kOneItem + kOptions + CrLfLines({"=1"}),
                    "15行目が「キー=値」の形になっていません。"},
        RefusedFile{"ItemBlockAfterTheOptions",
                    kOneItem + kOptions + CrLfLines({"seed=1"}) + Block(2, "18"),
                    "16行目が「キー=値」の形になっていません。"},
        RefusedFile{"UnknownKey", kOneItem + kOptions + CrLfLines({"colour=red"}),
                    "15行目の「colour」は知らないオプションです。"},
        RefusedFile{"KeyInAnotherCase", kOneItem + kOptions + CrLfLines({"Seed=1"}),
                    "15行目の「Seed」は知らないオプションです。"},
        RefusedFile{"NegativeSeed", kOneItem + kOptions + CrLfLines({"seed=-1"}),
                    "15行目の「seed」の値は0〜18446744073709551615の整数にして下さい。"},
        RefusedFile{"SeedPast64Bits",
                    kOneItem + kOptions + CrLfLines({"seed=18446744073709551616"}),
                    "15行目の「seed」の値は0〜18446744073709551615の整数にして下さい。"},
        RefusedFile{"EmptySeed", kOneItem + kOptions + CrLfLines({"seed="}),
                    "15行目の「seed」の値は0〜18446744073709551615の整数にして下さい。"},
        RefusedFile{"SeedWithABlank", kOneItem + kOptions + CrLfLines({"seed= 1"}),
                    "15行目の「seed」の値は0〜18446744073709551615の整数にして下さい。"},
        RefusedFile{"SeedGivenTwice", kOneItem + kOptions + CrLfLines({"seed=1", "seed=1"}),
                    "16行目の「seed」は前の行にもあります。"},
        RefusedFile{
            "UnknownEncoding", kOneItem + kOptions + CrLfLines({"encoding=sjis"}),
            "15行目の「encoding」の値はcp932、utf-8、utf-8-bom、euc-jpのいずれかにして下さい。"},
        RefusedFile{"LineEndInCapitals", kOneItem + kOptions + CrLfLines({"line_end=CRLF"}),
                    "15行目の「line_end」の値はcrlf、lf、cr、noneのいずれかにして下さい。"},
        RefusedFile{"HeaderAsAWord", kOneItem + kOptions + CrLfLines({"header=yes"}),
                    "15行目の「header」の値は0、1のいずれかにして下さい。"},
        RefusedFile{"QuotingUnknown", kOneItem + kOptions + CrLfLines({"quoting=excel"}),
                    "15行目の「quoting」の値はas-is、rfc4180のいずれかにして下さい。"},
        RefusedFile{"NowWithoutTime", kOneItem + kOptions + CrLfLines({"now=2031-12-24"}),
                    kNowRefused},
        RefusedFile{"NowNotADay", kOneItem + kOptions + CrLfLines({"now=2031-02-29 00:00:00"}),
                    kNowRefused},
        RefusedFile{"NowSecond60", kOneItem + kOptions + CrLfLines({"now=2031-12-31 23:59:60"}),
                    kNowRefused},
        RefusedFile{"NowYearZero", kOneItem + kOptions + CrLfLines({"now=0000-12-31 00:00:00"}),
                    kNowRefused},
        RefusedFile{"NowWithSlashes", kOneItem + kOptions + CrLfLines({"now=2031/12/24 09:00:00"}),
                    kNowRefused},
        RefusedFile{"NowWithATrailingBlank",
                    kOneItem + kOptions + CrLfLines({"now=2031-12-24 09:00:00 "}), kNowRefused}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(File3Reader, ItemsGetTheirParametersNormalized) {
  // Type 18's blank=0 and unique=0 leave no entry while name and max stay, yet type 16 keeps
  // blank=0.5.
  OpenedSettings opened =
      ParsedOk(kHeader + kSetupLines + Block(1, "18", "name=x;blank=0;unique=0;max=7") +
               Block(2, "16", "blank=0.5"));
  ASSERT_EQ(opened.items.Count(), 2);
  EXPECT_EQ(opened.items.At(0).params, Params({{"max", "7"}, {"name", "x"}}));
  EXPECT_EQ(opened.items.At(1).params, Params({{"blank", "0.5"}}));
  // A FILE3 code found in the catalogue gives a typed item, not an inert one.
  EXPECT_FALSE(opened.items.At(0).inertType);
  EXPECT_EQ(opened.variant, SETTINGS_FILE3);
}

TEST(File3Reader, TheOptionsHeaderInsideABlockIsText) {
  // The options header is recognised only where a block could start. As a block's type name and
  // text it is kept as it stands, and the options stay at their defaults.
  const std::string header = "[ROWSMITH_OPTIONS]";
  OpenedSettings opened =
      ParsedOk(kHeader + kSetupLines + CrLfLines({"1", "11", header, header, "0", "0", "0", ""}));
  ASSERT_EQ(opened.items.Count(), 1);
  EXPECT_EQ(opened.items.At(0).szTypeName, header);
  EXPECT_EQ(opened.items.At(0).szText, header);
  EXPECT_EQ(opened.options, OutputOptions{});
}

TEST(File3Reader, TakesTheOptionsSectionWhereABlockWouldStart) {
  struct Case {
    std::string bytes;
    uint64_t seed;
    int items;
  };
  // The section may follow the setup lines directly, leaving no items. Leading zeros are read as
  // decimal ("007" is 7), the largest seed is UINT64_MAX, and a header with no lines under it is
  // accepted.
  const Case cases[] = {
      {kHeader + kSetupLines + kOptions + CrLfLines({"seed=12"}), 12, 0},
      {kOneItem + kOptions + CrLfLines({"seed=18446744073709551615"}), UINT64_MAX, 1},
      {kOneItem + kOptions + CrLfLines({"seed=007"}), 7, 1},
      {kOneItem + kOptions + CrLfLines({"seed=0"}), 0, 1},
      {kOneItem + kOptions, 0, 1},  // an empty section: every option at its default
  };
  for (const Case& c : cases) {
    OpenedSettings opened = ParsedOk(c.bytes);
    EXPECT_EQ(opened.options.seed, c.seed) << c.bytes;
    EXPECT_EQ(opened.items.Count(), c.items) << c.bytes;
  }
}

TEST(File3Reader, TakesEveryOutputOption) {
  // Sets all five keys at once. Comparing the whole struct shows that each value reached its
  // field, with euc-jp becoming Encoding::EucJpMs.
  OpenedSettings opened = ParsedOk(
      kOneItem + kOptions +
      CrLfLines({"quoting=rfc4180", "header=1", "line_end=none", "encoding=euc-jp", "seed=5"}));
  OutputOptions expected;
  expected.seed = 5;
  expected.encoding = Encoding::EucJpMs;
  expected.lineEnd = LineEnd::None;
  expected.header = true;
  expected.quoting = Quoting::Rfc4180;
  EXPECT_EQ(opened.options, expected);
  // The option table must fit within kMaxOptionKeys entries.
  EXPECT_LE(OptionSpecs().size(), static_cast<size_t>(kMaxOptionKeys));
}

TEST(File3Reader, TakesTheFixedMomentOrNone) {
  // A complete date and time is read as one integer. An empty value leaves now unset, which the
  // refusal message calls the current date and time.
  EXPECT_EQ(ParsedOk(kOneItem + kOptions + CrLfLines({"now=2031-12-24 09:00:00"})).options.now,
            1955869200);
  EXPECT_EQ(ParsedOk(kOneItem + kOptions + CrLfLines({"now="})).options.now, std::nullopt);
}

// The header and four setup lines alone make a valid file: there are no items, but the mode and
// output name are still read.
TEST(File3Reader, AFileOfFiveLinesEmptiesTheTable) {
  OpenedSettings opened = ParsedOk(kHeader + kSetupLines);
  EXPECT_EQ(opened.items.Count(), 0);
  EXPECT_EQ(opened.genType, 4);
  EXPECT_EQ(opened.outputNameText, "out");
}

TEST(File3Reader, LfLinesReadAsCrLfLines) {
  const std::string crLf =
      kHeader + kSetupLines + Block(1, "18", "min=2") + kOptions + CrLfLines({"seed=7"});
  std::string lf;
  // Removing every CR leaves LF-only lines. Both the header check and the full parse must give the
  // same items and options as the CR LF file.
  for (char c : crLf) {
    if (c != '\r') lf += c;
  }
  EXPECT_EQ(VariantOfHeader(lf), SETTINGS_FILE3);
  OpenedSettings fromLf = ParsedOk(lf);
  OpenedSettings fromCrLf = ParsedOk(crLf);
  EXPECT_EQ(fromLf.outputNameText, "out");
  ASSERT_EQ(fromLf.items.Count(), 1);
  EXPECT_EQ(fromLf.items.At(0), fromCrLf.items.At(0));
  EXPECT_EQ(fromLf.options, fromCrLf.options);
  EXPECT_EQ(fromLf.options.seed, 7u);
}

TEST(VariantOfHeader, KnowsFile3) {
  EXPECT_EQ(VariantOfHeader(kHeader + kSetupLines), SETTINGS_FILE3);
  // A header ending in LF alone is recognised, but one ending in CR alone is not, and an unknown
  // file number gives no variant.
  EXPECT_EQ(VariantOfHeader("[ROWSMITH_DEFINE_FILE3]\n"), SETTINGS_FILE3);
  EXPECT_EQ(VariantOfHeader("[ROWSMITH_DEFINE_FILE3]\r"), std::nullopt);
  EXPECT_EQ(VariantOfHeader("[ROWSMITH_DEFINE_FILE4]\r\n"), std::nullopt);
}

// What FILE3 refuses in its numbers, the older formats read as they always
// have: counts as texts, a mode outside 1..7 ignored, item numbers as atoi gives
// them, repeated or past the count.
TEST(OlderFormats, TakeTheNumbersFile3Refuses) {
  // Four setup lines, then three seven-line blocks with no parameter line: counts of "100,000" and
  // "1e1", mode 8, and item numbers 3, 3 and -2x.
  const std::string body = CrLfLines({"100,000", "1e1", "out", "8"}) +
                           CrLfLines({"3", "1", "n", "", "1", "2", "3"}) +
                           CrLfLines({"3", "1", "n", "", "1", "2", "3"}) +
                           CrLfLines({"-2x", "1", "n", "", "1", "2", "3"});
  for (SettingsVariant variant : {SETTINGS_FILE2, SETTINGS_FILE1, SETTINGS_HEADERLESS}) {
    const std::string header = variant == SETTINGS_FILE2   ? std::string(kFile2Header)
                               : variant == SETTINGS_FILE1 ? std::string(kFile1Header)
                                                           : std::string();
    OpenedSettings opened = ParsedOk(header + body, variant);
    EXPECT_EQ(opened.recordCountText, "100,000") << variant;
    EXPECT_EQ(opened.itemCountText, "1e1");
    // Mode 8 leaves genType unset instead of refusing the file.
    EXPECT_EQ(opened.genType, std::nullopt);
    ASSERT_EQ(opened.items.Count(), 3);
    // Both blocks numbered 3 are kept, and "-2x" reads as -2, the number before the first
    // non-digit.
    EXPECT_EQ(opened.items.At(0).nItemNo, 3);
    EXPECT_EQ(opened.items.At(1).nItemNo, 3);
    EXPECT_EQ(opened.items.At(2).nItemNo, -2);
  }
}

// The older formats: a code outside 1..17 names no type there, whatever the
// catalogue has since made of the number.
TEST(OlderFormats, CodesOutside1To17AreItemsWithoutAType) {
  struct Case {
    SettingsVariant variant;
    int codeInFile;
    int32_t code;
    bool inert;
  };
  // FILE1 codes are translated before the range check, as the pairs show (6 to 7, 15 to 17, 16 to
  // 18), and a translated code past 17 is inert. FILE2 and headerless files keep their codes as
  // written. INT_MAX comes back unchanged and inert.
  const Case cases[] = {
      {SETTINGS_FILE2, 18, 18, true},
      {SETTINGS_FILE2, 23, 23, true},
      {SETTINGS_FILE2, 17, 17, false},
      {SETTINGS_FILE2, 1, 1, false},
      {SETTINGS_FILE2, 0, 0, true},
      {SETTINGS_FILE2, -4, -4, true},
      {SETTINGS_FILE1, 16, 18, true},
      {SETTINGS_FILE1, 17, 19, true},
      {SETTINGS_FILE1, 15, 17, false},
      {SETTINGS_FILE1, 6, 7, false},
      {SETTINGS_HEADERLESS, 19, 19, true},
      {SETTINGS_HEADERLESS, 16, 16, false},
      {SETTINGS_FILE1, INT_MAX, INT_MAX, true},
  };
  for (const Case& c : cases) {
    std::string header = c.variant == SETTINGS_FILE2   ? std::string(kFile2Header)
                         : c.variant == SETTINGS_FILE1 ? std::string(kFile1Header)
                                                       : std::string();
    std::string file = header + kSetupLines +
                       CrLfLines({"1", std::to_string(c.codeInFile), "n", "t", "1", "2", "3"});
    OpenedSettings opened = ParsedOk(file, c.variant);
    ASSERT_EQ(opened.items.Count(), 1);
    EXPECT_EQ(opened.items.At(0).nTypeNo, c.code) << c.variant << " " << c.codeInFile;
    EXPECT_EQ(opened.items.At(0).inertType, c.inert) << c.variant << " " << c.codeInFile;
    EXPECT_TRUE(opened.items.At(0).params.Empty());
  }
}

TEST(OlderFormats, HoldNoOptionsAndNoParameterLines) {
  // Lines that mean an options section and parameters in FILE3 are a partial
  // block in FILE2, or a block's lines.
  const std::string file = std::string(kFile2Header) + kSetupLines +
                           CrLfLines({"1", "18", "n", "", "0", "0", "0"}) + kOptions +
                           CrLfLines({"seed=5"});
  // Only the first block becomes an item. The two lines after it add neither an item nor an
  // option, and code 18 is inert in FILE2.
  OpenedSettings opened = ParsedOk(file, SETTINGS_FILE2);
  ASSERT_EQ(opened.items.Count(), 1);
  EXPECT_TRUE(opened.items.At(0).inertType);
  EXPECT_EQ(opened.options, OutputOptions{});
  EXPECT_EQ(opened.variant, SETTINGS_FILE2);
}

}  // namespace
}  // namespace rowsmith
