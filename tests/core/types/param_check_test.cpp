// Parameters checked against their type: one case for every kind of problem,
// with the sentence the user reads, and the normalized line of what passes.
#include "types/param_check.h"

#include <gtest/gtest.h>

#include "platform/cp932.h"
#include "types/type_catalogue.h"

namespace rowsmith {
namespace {

// Converts a UTF-8 literal into the code page 932 bytes that parameter lines and item names are
// written in. The refusal messages compared below are UTF-8.
std::string Sjis(std::string_view utf8) {
  return Cp932Literal(utf8);
}

// Concatenates `times` copies of s. A count of zero or less gives an empty string.
std::string Repeat(const std::string& s, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += s;
  return out;
}

// One refused line. `name` becomes the gtest case name, so it holds only letters and digits.
// `kind` is the problem expected, and `message` is the exact sentence DescribeParamProblem must
// build for item number 3.
struct RefusedParams {
  const char* name;
  int32_t typeCode;
  std::string line;
  ParamProblem::Kind kind;
  std::string message;
};

// Each instantiation below feeds this one test a list of refused lines.
class ReadParamLineRefuses : public ::testing::TestWithParam<RefusedParams> {};

TEST_P(ReadParamLineRefuses, WithASentenceNamingTheItemAndTheKey) {
  CheckedParamLine checked = ReadParamLine(GetParam().typeCode, GetParam().line);
  ASSERT_TRUE(checked.problem);
  EXPECT_EQ(checked.problem->kind, GetParam().kind);
  // A refused line keeps no parameters, not even the valid pairs written before the faulty one.
  EXPECT_TRUE(checked.params.Empty());
  // In the messages, the parentheses hold the catalogue's name for the type (整数, 連番 and so on).
  // Only for code 99, which the catalogue lacks, do they fall back to this item's own name.
  const ItemDef item{3, GetParam().typeCode, Sjis("謎の種類")};
  EXPECT_EQ(DescribeParamProblem(item, *checked.problem), GetParam().message);
}

// Notes on some cases. Code 1 refuses min, which the integer type takes. 128 copies of "\;" are
// 256 bytes as written but 128 once unescaped, so the 127-byte limit is counted after unescaping;
// 127 copies pass in AcceptsAndNormalizes. "min=0.5;scale=0" is refused although scale comes after
// min, so the scale is read before decimals are counted. At scale 9 the decimal range shrinks to
// the 64-bit range divided by 10^9, which 9999999999.5 exceeds.
INSTANTIATE_TEST_SUITE_P(
    Values, ReadParamLineRefuses,
    ::testing::Values(
        RefusedParams{"UnknownKey", DT_INTEGER, "min=1;size=2", ParamProblem::UnknownKey,
                      "項目番号3（整数）の「size」：この種類では使えないキーです。"},
        RefusedParams{"KeyOfANewTypeOnASeventeenType", 1, "min=1", ParamProblem::UnknownKey,
                      "項目番号3（連番）の「min」：この種類では使えないキーです。"},
        RefusedParams{"AnyKeyOfACodeOutsideTheCatalogue", 99, "name=a", ParamProblem::UnknownKey,
                      "項目番号3（謎の種類）の「name」：この種類では使えないキーです。"},
        RefusedParams{"NotAnInteger", DT_INTEGER, "min=1.5", ParamProblem::NotInteger,
                      "項目番号3（整数）の「min」：整数ではありません。"},
        RefusedParams{"IntegerWithAPlusSign", DT_INTEGER, "max=+5", ParamProblem::NotInteger,
                      "項目番号3（整数）の「max」：整数ではありません。"},
        RefusedParams{"IntegerOutOfItsRange", DT_INTEGER, "digits=20", ParamProblem::OutOfRange,
                      "項目番号3（整数）の「digits」：0〜19の範囲にして下さい。"},
        RefusedParams{"WeightOutOfItsRange", DT_CHOICE, "choices=a;weights=1000000001",
                      ParamProblem::OutOfRange,
                      "項目番号3（選択肢）の「weights」：0〜1000000000の範囲にして下さい。"},
        RefusedParams{"DecimalTooLargeAtItsScale", DT_DECIMAL, "scale=9;max=9999999999.5",
                      ParamProblem::OutOfRange,
                      "項目番号3（小数）の「max」：-9223372036.854775808〜9223372036.854775807の"
                      "範囲にして下さい。"},
        RefusedParams{"NotADecimal", DT_DECIMAL, "min=abc", ParamProblem::NotDecimal,
                      "項目番号3（小数）の「min」：数値ではありません。"},
        RefusedParams{"DecimalWithTwoPoints", DT_DECIMAL, "min=1.2.3", ParamProblem::NotDecimal,
                      "項目番号3（小数）の「min」：数値ではありません。"},
        RefusedParams{"TooManyDecimals", DT_DECIMAL, "max=1.005", ParamProblem::TooManyDecimals,
                      "項目番号3（小数）の「max」：小数点以下は2桁までです。"},
        RefusedParams{"TooManyDecimalsForTheScaleGivenAfter", DT_DECIMAL, "min=0.5;scale=0",
                      ParamProblem::TooManyDecimals,
                      "項目番号3（小数）の「min」：小数点以下は0桁までです。"},
        RefusedParams{"NotADate", DT_DATE_RANGE, "from=2023-02-29", ParamProblem::NotDate,
                      "項目番号3（日付（範囲））の「from」：日付（YYYY-MM-DD）ではありません。"},
        RefusedParams{"NotADateTime", DT_DATETIME_RANGE, "to=2024-01-01 24:00:00",
                      ParamProblem::NotDateTime,
                      "項目番号3（日時（範囲））の「to」：日時（YYYY-MM-DD HH:MM:SS）ではありま"
                      "せん。"},
        RefusedParams{"PercentOver100", 1, "blank=100.01", ParamProblem::NotPercent,
                      "項目番号3（連番）の「blank」：0から100まで（小数点以下2桁まで）の数値にし"
                      "て下さい。"},
        RefusedParams{"PercentWithThreeDecimals", DT_CHOICE, "choices=a;blank=12.345",
                      ParamProblem::NotPercent,
                      "項目番号3（選択肢）の「blank」：0から100まで（小数点以下2桁まで）の数値に"
                      "して下さい。"},
        RefusedParams{"NotAFlag", DT_INTEGER, "unique=2", ParamProblem::NotFlag,
                      "項目番号3（整数）の「unique」：0か1にして下さい。"},
        RefusedParams{"NotAWord", DT_DATE_RANGE, "layout=YYYY-MM-DD", ParamProblem::NotWord,
                      "項目番号3（日付（範囲））の「layout」：YYYY/MM/DD、YYYYMMDDのいずれかに"
                      "して下さい。"},
        RefusedParams{"NotAWordInAList", DT_RANDOM_STRING, "chars=kanji|emoji",
                      ParamProblem::NotWord,
                      "項目番号3（ランダム文字列）の「chars」：hiragana、katakana、halfkana、"
                      "kanji、alnum、digits、upper、lowerのいずれかにして下さい。"},
        RefusedParams{"TextOver127Bytes", 11, "name=" + std::string(128, 'n'),
                      ParamProblem::TextTooLong,
                      "項目番号3（文字列）の「name」：長すぎます（127バイトまで）。"},
        RefusedParams{"TextOver127BytesOnceUnescaped", 11, "name=" + Repeat("\\;", 128),
                      ParamProblem::TextTooLong,
                      "項目番号3（文字列）の「name」：長すぎます（127バイトまで）。"},
        RefusedParams{"CarriageReturnInAText", 1, "name=a\rb", ParamProblem::LineBreak,
                      "項目番号3（連番）の「name」：改行は使えません。"},
        RefusedParams{"LineFeedInAChoice", DT_CHOICE, "choices=a|b\nc", ParamProblem::LineBreak,
                      "項目番号3（選択肢）の「choices」：改行は使えません。"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Values written as numbers but too long or too large for what their key holds
// are out of range, never "not a number", and the range given is the one that
// holds: the key's own, or for a decimal what its scale can hold.
INSTANTIATE_TEST_SUITE_P(
    OverLongAndOutOfRange, ReadParamLineRefuses,
    ::testing::Values(
        RefusedParams{"IntegerOnePast64Bits", DT_INTEGER, "min=9223372036854775808",
                      ParamProblem::OutOfRange,
                      "項目番号3（整数）の「min」：-9223372036854775808〜9223372036854775807の"
                      "範囲にして下さい。"},
        RefusedParams{"IntegerOneBelow64Bits", DT_INTEGER, "max=-9223372036854775809",
                      ParamProblem::OutOfRange,
                      "項目番号3（整数）の「max」：-9223372036854775808〜9223372036854775807の"
                      "範囲にして下さい。"},
        RefusedParams{"IntegerOfFortyDigits", DT_INTEGER, "max=" + std::string(40, '9'),
                      ParamProblem::OutOfRange,
                      "項目番号3（整数）の「max」：-9223372036854775808〜9223372036854775807の"
                      "範囲にして下さい。"},
        RefusedParams{"WidthPast64Bits", 11, "width=9223372036854775808", ParamProblem::OutOfRange,
                      "項目番号3（文字列）の「width」：1〜4000の範囲にして下さい。"},
        RefusedParams{"WidthOnePastItsRange", 11, "width=4001", ParamProblem::OutOfRange,
                      "項目番号3（文字列）の「width」：1〜4000の範囲にして下さい。"},
        RefusedParams{"WidthFarBelowItsRange", 11, "width=-99999999999999999999",
                      ParamProblem::OutOfRange,
                      "項目番号3（文字列）の「width」：1〜4000の範囲にして下さい。"},
        RefusedParams{"WeightPast64Bits", DT_CHOICE, "choices=a|b;weights=1|18446744073709551616",
                      ParamProblem::OutOfRange,
                      "項目番号3（選択肢）の「weights」：0〜1000000000の範囲にして下さい。"},
        RefusedParams{"DecimalOnePastItsScale", DT_DECIMAL, "max=92233720368547758.08",
                      ParamProblem::OutOfRange,
                      "項目番号3（小数）の「max」：-92233720368547758.08〜92233720368547758.07の"
                      "範囲にして下さい。"},
        RefusedParams{"DecimalOneBelowItsScale", DT_DECIMAL, "min=-92233720368547758.09",
                      ParamProblem::OutOfRange,
                      "項目番号3（小数）の「min」：-92233720368547758.08〜92233720368547758.07の"
                      "範囲にして下さい。"},
        RefusedParams{"DecimalOfThirtyDigitsAtScaleZero", DT_DECIMAL,
                      "scale=0;max=" + std::string(30, '9'), ParamProblem::OutOfRange,
                      "項目番号3（小数）の「max」：-9223372036854775808〜9223372036854775807の"
                      "範囲にして下さい。"},
        RefusedParams{"DecimalTooLargeWithTooManyDecimals", DT_DECIMAL,
                      "max=" + std::string(30, '9') + ".125", ParamProblem::TooManyDecimals,
                      "項目番号3（小数）の「max」：小数点以下は2桁までです。"},
        RefusedParams{"MinusSignAlone", DT_INTEGER, "min=-", ParamProblem::NotInteger,
                      "項目番号3（整数）の「min」：整数ではありません。"},
        RefusedParams{"DecimalInExponentForm", DT_DECIMAL, "max=1e5", ParamProblem::NotDecimal,
                      "項目番号3（小数）の「max」：数値ではありません。"},
        RefusedParams{"DecimalWithoutDigitsAfterThePoint", DT_DECIMAL, "max=5.",
                      ParamProblem::NotDecimal, "項目番号3（小数）の「max」：数値ではありません。"},
        RefusedParams{"NameOf128Bytes", DT_INTEGER, "name=" + std::string(128, 'n'),
                      ParamProblem::TextTooLong,
                      "項目番号3（整数）の「name」：長すぎます（127バイトまで）。"},
        RefusedParams{"PercentPast64Bits", DT_INTEGER, "blank=" + std::string(30, '9'),
                      ParamProblem::NotPercent,
                      "項目番号3（整数）の「blank」：0から100まで（小数点以下2桁まで）の数値にし"
                      "て下さい。"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Checks between keys use the defaults of keys left out: min=100001 alone fails against the
// integer default max of 100000, and min=11 alone fails against the random-string default max.
// "a|b\|c|d" holds three choices, because "\|" is a bar inside "b|c". "weights=" against one
// choice is a count fault, and "00" counts as a zero weight.
INSTANTIATE_TEST_SUITE_P(
    BetweenKeys, ReadParamLineRefuses,
    ::testing::Values(
        RefusedParams{"IntegerMinAboveMax", DT_INTEGER, "min=5;max=4", ParamProblem::AboveMax,
                      "項目番号3（整数）の「min」：「max」より大きくなっています。"},
        RefusedParams{"IntegerMinAboveTheDefaultMax", DT_INTEGER, "min=100001",
                      ParamProblem::AboveMax,
                      "項目番号3（整数）の「min」：「max」より大きくなっています。"},
        RefusedParams{"DecimalMinAboveMax", DT_DECIMAL, "min=1.5;max=1.25", ParamProblem::AboveMax,
                      "項目番号3（小数）の「min」：「max」より大きくなっています。"},
        RefusedParams{"DateFromAfterTo", DT_DATE_RANGE, "from=2024-01-02;to=2024-01-01",
                      ParamProblem::AboveMax,
                      "項目番号3（日付（範囲））の「from」：「to」より大きくなっています。"},
        RefusedParams{"DateTimeFromAfterTo", DT_DATETIME_RANGE,
                      "from=2024-01-01 00:00:01;to=2024-01-01 00:00:00", ParamProblem::AboveMax,
                      "項目番号3（日時（範囲））の「from」：「to」より大きくなっています。"},
        RefusedParams{"LengthMinAboveMax", DT_RANDOM_STRING, "min=11", ParamProblem::AboveMax,
                      "項目番号3（ランダム文字列）の「min」：「max」より大きくなっています。"},
        RefusedParams{"NoChoices", DT_CHOICE, "", ParamProblem::EmptyList,
                      "項目番号3（選択肢）の「choices」：値がありません。"},
        RefusedParams{"NoCharacterKinds", DT_RANDOM_STRING, "chars=", ParamProblem::EmptyList,
                      "項目番号3（ランダム文字列）の「chars」：値がありません。"},
        RefusedParams{"FewerWeightsThanChoices", DT_CHOICE, "choices=a|b\\|c|d;weights=1|2",
                      ParamProblem::WeightCount,
                      "項目番号3（選択肢）の「weights」：選択肢と同じ数（3個）にして下さい。"},
        RefusedParams{"EmptyWeights", DT_CHOICE, "choices=a;weights=", ParamProblem::WeightCount,
                      "項目番号3（選択肢）の「weights」：選択肢と同じ数（1個）にして下さい。"},
        RefusedParams{"EveryWeightZero", DT_CHOICE, "choices=a|b;weights=0|00",
                      ParamProblem::WeightsAllZero,
                      "項目番号3（選択肢）の「weights」：すべて0です。"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Syntax faults quote the whole pair (設定「…」) rather than a key. A repeated key is refused even
// when both values are equal. A line ending in the first byte of 表 is refused as a cut character,
// and the message shows the replacement character where it was cut. A double-byte text with no '='
// is refused as a pair without the key=value form.
INSTANTIATE_TEST_SUITE_P(
    LineSyntax, ReadParamLineRefuses,
    ::testing::Values(
        RefusedParams{"NoEquals", DT_INTEGER, "min=1;unique", ParamProblem::LineSyntax,
                      "項目番号3（整数）の設定「unique」：「キー=値」の形になっていません。"},
        RefusedParams{"EmptyKey", DT_INTEGER, "=1", ParamProblem::LineSyntax,
                      "項目番号3（整数）の設定「=1」：キーがありません。"},
        RefusedParams{"BadEscape", 1, "name=a\\b", ParamProblem::LineSyntax,
                      "項目番号3（連番）の設定「name=a\\b」：「\\」の後は「;」「|」「\\」のいず"
                      "れかにして下さい。"},
        RefusedParams{"DuplicateKey", DT_INTEGER, "min=1;min=1", ParamProblem::LineSyntax,
                      "項目番号3（整数）の設定「min=1」：同じキーが2回あります。"},
        RefusedParams{"HalfCharacter", 1, "blank=5;name=" + Sjis("表").substr(0, 1),
                      ParamProblem::LineSyntax,
                      "項目番号3（連番）の設定「name=\xEF\xBF\xBD」：最後の文字が途中で切れて"
                      "います。"},
        RefusedParams{"PairWithADoubleByteKey", 1, Sjis("名前"), ParamProblem::LineSyntax,
                      "項目番号3（連番）の設定「名前」：「キー=値」の形になっていません。"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// One accepted line, and the text FormatParamLine must give after ReadParamLine.
struct AcceptedParams {
  int32_t typeCode;
  std::string line;
  std::string normalized;  // keys in catalogue order, defaults left out
};

// The window names a key by the label its box shows, with the key the file
// holds; rowsmith-batch, whose user edits the file, names the key alone.
TEST(DescribeParamProblem, NamesKeysByLabelAndKeyForTheWindow) {
  // The same problem described twice: by key alone, and by box label with the key.
  struct Case {
    int32_t typeCode;
    std::string line;
    std::string byKey;
    std::string byLabel;
  };
  const Case cases[] = {
      {DT_INTEGER, "min=10;max=9", "項目番号3（整数）の「min」：「max」より大きくなっています。",
       "項目番号3（整数）の「最小値（min）」：「最大値（max）」より大きくなっています。"},
      {DT_CHOICE, "weights=1", "項目番号3（選択肢）の「choices」：値がありません。",
       "項目番号3（選択肢）の「選択肢（|区切り）（choices）」：値がありません。"},
      {DT_DATE_RANGE, "layout=YYMMDD",
       "項目番号3（日付（範囲））の「layout」：YYYY/MM/DD、YYYYMMDDのいずれかにして下さい。",
       "項目番号3（日付（範囲））の「書式（layout）」：YYYY/MM/"
       "DD、YYYYMMDDのいずれかにして下さい。"},
      // A key the type does not take has no label.
      {DT_INTEGER, "size=2", "項目番号3（整数）の「size」：この種類では使えないキーです。",
       "項目番号3（整数）の「size」：この種類では使えないキーです。"},
      {DT_INTEGER, "min", "項目番号3（整数）の設定「min」：「キー=値」の形になっていません。",
       "項目番号3（整数）の設定「min」：「キー=値」の形になっていません。"},
  };
  for (const Case& c : cases) {
    const CheckedParamLine checked = ReadParamLine(c.typeCode, c.line);
    ASSERT_TRUE(checked.problem) << c.line;
    // The item has an empty name. Every code here is in the catalogue, so its type name is used
    // instead.
    const ItemDef item{3, c.typeCode, {}};
    // The call without a KeyNaming must match KeyNaming::Key: naming by key alone is the default.
    EXPECT_EQ(DescribeParamProblem(item, *checked.problem), c.byKey);
    EXPECT_EQ(DescribeParamProblem(item, *checked.problem, KeyNaming::Key), c.byKey);
    EXPECT_EQ(DescribeParamProblem(item, *checked.problem, KeyNaming::LabelAndKey), c.byLabel);
  }
}

TEST(ReadParamLine, AcceptsAndNormalizes) {
  // Notes on some cases. 2024-02-29 passes, where 2023-02-29 was refused. to=2030-12-31 23:59:59
  // is dropped as a default, while from=0001-01-01 00:00:00 and to=9999-12-31 23:59:59 are kept.
  // In code page 932, 表 and ソ end in the byte 0x5C, the same byte as '\', so that case checks that
  // such a byte is not taken as an escape. Repeated character kinds and the two empty choices of
  // "choices=|" are kept as written.
  const AcceptedParams cases[] = {
      {DT_INTEGER, "", ""},
      {DT_INTEGER, "name=;blank=0;unique=0;digits=0;max=100000;min=1", ""},
      {DT_INTEGER, "max=5;min=-5", "min=-5;max=5"},
      {DT_INTEGER, "max=9223372036854775807;min=-9223372036854775808",
       "min=-9223372036854775808;max=9223372036854775807"},
      {DT_DECIMAL, "min=0.125;scale=3", "min=0.125;scale=3"},
      {DT_DECIMAL, "scale=0;max=5;min=-5", "min=-5;max=5;scale=0"},
      // A default written in another form is a value of its own.
      {DT_DECIMAL, "min=0.0;scale=2", "min=0.0"},
      {DT_DATE_RANGE, "to=2024-02-29;from=2024-02-29", "from=2024-02-29;to=2024-02-29"},
      {DT_DATETIME_RANGE, "to=2030-12-31 23:59:59;from=0001-01-01 00:00:00",
       "from=0001-01-01 00:00:00"},
      {DT_DATETIME_RANGE, "to=9999-12-31 23:59:59", "to=9999-12-31 23:59:59"},
      {DT_CHOICE, "weights=1|0;choices=a|b", "choices=a|b;weights=1|0"},
      {DT_CHOICE, "name=" + Sjis("区分ソ") + ";choices=" + Sjis("表") + "\\||" + Sjis("ソ"),
       "choices=" + Sjis("表") + "\\||" + Sjis("ソ") + ";name=" + Sjis("区分ソ")},
      {DT_CHOICE, "choices=|", "choices=|"},
      {DT_RANDOM_STRING, "unit=char;chars=alnum;min=0", "min=0"},
      {DT_RANDOM_STRING, "chars=kanji|kanji|digits", "chars=kanji|kanji|digits"},
      {1, "name=" + Repeat("\\;", 127) + ";blank=100", "blank=100;name=" + Repeat("\\;", 127)},
      {17, "blank=0.01", "blank=0.01"},
      {30, "", ""},
  };
  for (const AcceptedParams& c : cases) {
    CheckedParamLine checked = ReadParamLine(c.typeCode, c.line);
    // gtest builds the streamed message only when the assertion fails, so *checked.problem is read
    // only when a problem exists.
    ASSERT_FALSE(checked.problem) << c.line << ": "
                                  << DescribeParamProblem(ItemDef{1, c.typeCode}, *checked.problem);
    EXPECT_EQ(FormatParamLine(checked.params), c.normalized) << c.line;
  }
}

// For code 99 the list comes back unchanged, order and empty value included. For code 1, neither
// pair survives normalizing.
TEST(NormalizeParams, LeavesTheParametersOfACodeOutsideTheCatalogueAsTheyAre) {
  const ParamList params(std::vector<ItemParam>{{"b", "1"}, {"a", ""}});
  EXPECT_EQ(NormalizeParams(99, params), params);
  EXPECT_EQ(NormalizeParams(1, params), ParamList());
}

// Every default the catalogue gives is a value its own check takes, so that
// writing a default out never makes a set-up invalid.
TEST(TypeCatalogue, EveryDefaultPassesItsCheckAndNormalizesAway) {
  // For every catalogue type, sets each key that has a default to that default. The list must pass
  // the check and then normalize down to the required keys alone.
  for (const TypeInfo& type : TypeCatalogue()) {
    ParamList params;
    for (const ParamSpec& spec : type.params) {
      // An empty defaultValue means the key has no default, so the key is left out here.
      if (!spec.defaultValue.empty()) params.Set(spec.key, spec.defaultValue);
    }
    // The one key without a default that a type cannot do without.
    ParamList required;
    // Only a type that takes "choices" gets it, with "a" as a single choice. With no default, it
    // is the one key that normalizing must keep.
    if (FindParam(type.code, "choices")) required.Set("choices", "a");
    for (const ItemParam& param : required.All()) params.Set(param.key, param.value);
    EXPECT_EQ(CheckItemParams(type.code, params), std::nullopt) << type.code;
    // Normalizing drops every key still at its default, so only `required` remains. For a type
    // without choices, that is an empty list.
    EXPECT_EQ(NormalizeParams(type.code, params), required) << type.code;
  }
}

}  // namespace
}  // namespace rowsmith
