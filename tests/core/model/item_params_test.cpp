// The parameter line as the settings file and the item dialog hold it: pairs
// split at bare ";" and at their first "=", escapes, and code page 932 read
// character by character (表 and ソ end in 0x5C, which is no backslash there).
#include "model/item_params.h"

#include <gtest/gtest.h>

#include "platform/cp932.h"

namespace rowsmith {
namespace {

// Code page 932 bytes of a UTF-8 literal, through iconv.
std::string Sjis(std::string_view utf8) {
  return Cp932Literal(utf8);
}

TEST(Cp932Literal, TheCharactersTheseTestsLeanOnEndIn0x5C) {
  // If the conversion gave other bytes, the 0x5C cases below would no longer test the double-byte
  // reading.
  EXPECT_EQ(Sjis("表"), "\x95\x5C");
  EXPECT_EQ(Sjis("ソ"), "\x83\x5C");
}

// params lists the expected key and value pairs in the order the line holds them.
struct ReadLine {
  const char* name;
  std::string line;
  std::vector<ItemParam> params;
};

class ParseParamLineReads : public ::testing::TestWithParam<ReadLine> {};

TEST_P(ParseParamLineReads, PairsAsWrittenAndFormatsThemBack) {
  ParsedParamLine parsed = ParseParamLine(GetParam().line);
  // If parsing fails, the message shows the pair it refused.
  ASSERT_FALSE(parsed.problem) << parsed.problem->pair;
  EXPECT_EQ(parsed.params.All(), GetParam().params);
  // Formatting the parsed list must give back the exact line, so parsing keeps escapes, spaces and
  // empty values as written.
  EXPECT_EQ(FormatParamLine(parsed.params), GetParam().line);
}

// The key ends at the first '=', so a==b=c gives the value =b=c. In x\\; the two backslashes form
// one escaped backslash, which leaves the ';' bare, so it splits the pairs. A lead byte such as
// 0x81 swallows the ';' after it, and everything to the end stays one value.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseParamLineReads,
    ::testing::Values(
        ReadLine{"Empty", "", {}}, ReadLine{"OnePair", "min=1", {{"min", "1"}}},
        ReadLine{"EmptyValue", "a=1;b=", {{"a", "1"}, {"b", ""}}},
        ReadLine{"SplitAtTheFirstEquals", "a==b=c", {{"a", "=b=c"}}},
        ReadLine{"NothingTrimmed", " a = 1 ", {{" a ", " 1 "}}},
        ReadLine{"EscapesKeptInTheValue", "a=x\\;y\\|z;b=2", {{"a", "x\\;y\\|z"}, {"b", "2"}}},
        ReadLine{
            "EscapedBackslashBeforeABareSemicolon", "a=x\\\\;b=2", {{"a", "x\\\\"}, {"b", "2"}}},
        ReadLine{
            "HyouBeforeASemicolon", "a=" + Sjis("表") + ";b=1", {{"a", Sjis("表")}, {"b", "1"}}},
        ReadLine{
            "SoBeforeAnEscapedSemicolon", "a=" + Sjis("ソ") + "\\;b", {{"a", Sjis("ソ") + "\\;b"}}},
        ReadLine{"HyouAtTheEnd", "name=" + Sjis("代表"), {{"name", Sjis("代表")}}},
        // A lead byte takes the byte after it, whatever it is.
        ReadLine{"LeadByteBeforeASemicolon", "a=\x81;b=1", {{"a", "\x81;b=1"}}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// kind is the expected problem and pair is the text of the pair the parser names.
struct RefusedLine {
  const char* name;
  std::string line;
  ParamLineProblem::Kind kind;
  std::string pair;
};

class ParseParamLineRefuses : public ::testing::TestWithParam<RefusedLine> {};

TEST_P(ParseParamLineRefuses, NamingThePair) {
  ParsedParamLine parsed = ParseParamLine(GetParam().line);
  ASSERT_TRUE(parsed.problem);
  EXPECT_EQ(parsed.problem->kind, GetParam().kind);
  EXPECT_EQ(parsed.problem->pair, GetParam().pair);
  // A refused line keeps no pairs at all, not even the ones read before the bad pair.
  EXPECT_TRUE(parsed.params.Empty());
}

// A trailing or lone ';' leaves an empty pair, named by empty text. A repeated key is refused even
// when its value matches, and the pair named is the second one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseParamLineRefuses,
    ::testing::Values(
        RefusedLine{"NoEquals", "min=1;unique", ParamLineProblem::NoEquals, "unique"},
        RefusedLine{"TrailingSemicolon", "min=1;", ParamLineProblem::NoEquals, ""},
        RefusedLine{"LoneSemicolon", ";", ParamLineProblem::NoEquals, ""},
        RefusedLine{"EmptyKey", "=1", ParamLineProblem::EmptyKey, "=1"},
        RefusedLine{"DuplicateKey", "min=1;max=2;min=3", ParamLineProblem::DuplicateKey, "min=3"},
        RefusedLine{"DuplicateKeyWithTheSameValue", "a=1;a=1", ParamLineProblem::DuplicateKey,
                    "a=1"},
        RefusedLine{"BackslashBeforeALetter", "a=x\\y", ParamLineProblem::BadEscape, "a=x\\y"},
        RefusedLine{"BackslashAtTheEnd", "a=x\\", ParamLineProblem::BadEscape, "a=x\\"},
        RefusedLine{"BackslashInTheKey", "a\\=1", ParamLineProblem::BadEscape, "a\\=1"},
        // Taken as a backslash, the 0x5C of 表 would escape the ";" and join the pairs.
        RefusedLine{"HyouThenAnotherPairWithoutEquals", "a=" + Sjis("表") + ";b",
                    ParamLineProblem::NoEquals, "b"},
        // A line cut inside a double-byte character; once another pair followed
        // it, its lead byte would take that pair's ";".
        RefusedLine{"HalfACharacterAtTheEnd", "b=1;a=x\x95", ParamLineProblem::HalfCharacter,
                    "a=x\x95"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct EscapedText {
  std::string text;
  std::string escaped;
};

// Only ';', '|' and '\' get a backslash, and the second byte of a double-byte character is
// skipped, so 表 stays unchanged while a real backslash after ソ is doubled.
TEST(EscapeValue, EscapesTheThreeBytesAndNoSecondByte) {
  const EscapedText cases[] = {
      {"", ""},
      {"plain", "plain"},
      {"a;b|c\\d", "a\\;b\\|c\\\\d"},
      {Sjis("表"), Sjis("表")},
      {Sjis("ソ") + "\\", Sjis("ソ") + "\\\\"},
      {Sjis("表|ソ;"), Sjis("表") + "\\|" + Sjis("ソ") + "\\;"},
  };
  for (const EscapedText& c : cases) {
    EXPECT_EQ(EscapeValue(c.text), c.escaped) << c.text;
    // Unescaping each escaped form must give back the original, so the two functions are checked
    // as a round trip.
    EXPECT_EQ(UnescapeValue(c.escaped), c.text) << c.escaped;
  }
}

struct SplitList {
  std::string value;
  std::vector<std::string> elements;
};

TEST(SplitListValue, SplitsAtBareBarsAndUnescapesEachElement) {
  // A lone '|' gives two empty elements, while an empty value gives no elements at all.
  const SplitList cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a|b", {"a", "b"}},
      {"|", {"", ""}},
      {"a\\|b|c", {"a|b", "c"}},
      {"a\\\\|b", {"a\\", "b"}},
      {"x\\;y", {"x;y"}},
      {Sjis("表|ソ"), {Sjis("表"), Sjis("ソ")}},
      {Sjis("表") + "\\|" + Sjis("ソ"), {Sjis("表|ソ")}},
  };
  for (const SplitList& c : cases) {
    EXPECT_EQ(SplitListValue(c.value), c.elements) << c.value;
    // An empty element list is left out of the round trip; joining an empty list is checked
    // separately below.
    if (!c.elements.empty()) {
      EXPECT_EQ(JoinListValue(c.elements), c.value) << c.value;
    }
  }
  EXPECT_EQ(JoinListValue({}), "");
}

// Set on an existing key replaces it in place, so a keeps its first position and the line reads
// a=3;b=2 rather than b=2;a=3.
TEST(ParamList, SetReplacesInPlaceOrAddsAtTheEndAndEraseRemoves) {
  ParamList params;
  params.Set("a", "1");
  params.Set("b", "2");
  params.Set("a", "3");
  EXPECT_EQ(FormatParamLine(params), "a=3;b=2");
  EXPECT_EQ(params.Find("a"), "3");
  EXPECT_EQ(params.Find("c"), std::nullopt);
  params.Erase("a");
  EXPECT_EQ(FormatParamLine(params), "b=2");
  params.Erase("b");
  EXPECT_TRUE(params.Empty());
}

}  // namespace
}  // namespace rowsmith
