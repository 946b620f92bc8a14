// 問題文字 and `inject`: the characters that break Japanese systems, in the
// output encoding, at the lengths asked for, and refused where the encoding
// cannot hold them.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/run_checks.h"
#include "engine_test_util.h"
#include "model/problem_characters.h"
#include "platform/cp932.h"
#include "platform/encoding.h"

namespace rowsmith {
namespace {

using testing::ItemWith;
using testing::Table;

// `value` split into characters of `set` in `encoding`; false when a piece is
// not one of them.
bool SplitsIntoSet(std::string_view value, ProblemSet set, Encoding encoding,
                   std::vector<std::string>& chars) {
  // Byte forms of every character of `set` as written in `encoding`; the loop below takes the
  // longest one the rest of `value` starts with, piece by piece.
  const auto allowed = ProblemCharacterBytes(set, encoding);
  while (!value.empty()) {
    // Characters of two code points come first where both would match.
    std::string_view best;
    // Every candidate is tried and the longest prefix wins, so a two-code-point character is not
    // taken as its first code point with the second left unmatched.
    for (std::string_view one : allowed) {
      if (value.starts_with(one) && one.size() > best.size()) best = one;
    }
    // No candidate fits the start of what is left, so the value holds bytes outside the set;
    // `chars` keeps the pieces matched before that point.
    if (best.empty()) return false;
    chars.emplace_back(best);
    value.remove_prefix(best.size());
  }
  return true;
}

// For each set and each encoding that holds it, 300 values of 1 to 6 characters must split wholly
// into that set's characters. Together they must show at least min(50, set size) distinct
// characters.
TEST(ProblemChars, EverySetWritesItsOwnCharactersInEachEncodingThatHoldsIt) {
  for (ProblemSet set : kProblemSets) {
    // Mixed draws from other sets, so it is checked by the tests further down.
    if (set == ProblemSet::Mixed) continue;
    for (Encoding encoding : {Encoding::Cp932, Encoding::Utf8, Encoding::EucJpMs}) {
      // A set the encoding cannot hold is refused at check time, as the last test shows, so no
      // values are drawn for it.
      if (!ProblemSetFits(set, encoding)) continue;
      const std::string params = "set=" + std::string(ProblemSetKey(set)) + ";min=1;max=6";
      std::set<std::string> seen;
      for (const std::string& value :
           testing::ItemValuesOf(ItemWith(1, DT_PROBLEM_CHARS, params), 300, encoding)) {
        std::vector<std::string> chars;
        ASSERT_TRUE(SplitsIntoSet(value, set, encoding, chars)) << params;
        EXPECT_GE(chars.size(), 1u);
        seen.insert(chars.begin(), chars.end());
      }
      // Drawn over the whole set, not a few of its characters.
      EXPECT_GE(seen.size(), std::min<size_t>(50, ProblemCharacterBytes(set, encoding).size()))
          << params;
    }
  }
}

// With min=max=3 each value is three two-byte characters, 6 bytes in all; offsets 1, 3 and 5 are
// their second bytes, and each must be 0x5C.
TEST(ProblemChars, TheTrailByteSetEndsEveryCharacterInABackslashInCodePage932) {
  for (const std::string& value :
       testing::ItemValuesOf(ItemWith(1, DT_PROBLEM_CHARS, "set=5c;min=3;max=3"), 50)) {
    ASSERT_EQ(value.size(), 6u);
    for (size_t at = 1; at < value.size(); at += 2) EXPECT_EQ(value[at], '\x5C');
  }
}

// `value.size()` counts bytes. With min=2 and max=5 the lengths cycle as min, max, max-1, max+1,
// which gives 2, 5, 4, 6, and the cycle starts again at the fifth value.
TEST(ProblemChars, BoundaryLengthsComeInTurn) {
  const std::vector<std::string> values = testing::ItemValuesOf(
      ItemWith(1, DT_PROBLEM_CHARS, "set=halfkana;min=2;max=5;boundary=1"), 8);
  std::vector<size_t> lengths;
  for (const std::string& value : values) lengths.push_back(value.size());
  EXPECT_EQ(lengths, (std::vector<size_t>{2, 5, 4, 6, 2, 5, 4, 6}));
}

// With unit=byte and min=max=7 a value may fall short of 7 bytes, but it must never end part-way
// through a multi-byte character.
TEST(ProblemChars, ByteLengthsNeverSplitACharacter) {
  for (Encoding encoding : {Encoding::Cp932, Encoding::Utf8, Encoding::EucJpMs}) {
    for (const std::string& value : testing::ItemValuesOf(
             ItemWith(1, DT_PROBLEM_CHARS, "set=mixed;min=7;max=7;unit=byte"), 200, encoding)) {
      EXPECT_LE(value.size(), 7u);
      std::vector<std::string> chars;
      EXPECT_TRUE(SplitsIntoSet(value, ProblemSet::Mixed, encoding, chars));
    }
  }
}

// Each one-character UTF-8 value is matched against every other set. Every set except Mixed must
// turn up among the 500 draws.
TEST(ProblemChars, MixedComesFromEverySetThatFits) {
  std::set<ProblemSet> sets;
  for (const std::string& value : testing::ItemValuesOf(
           ItemWith(1, DT_PROBLEM_CHARS, "set=mixed;min=1;max=1"), 500, Encoding::Utf8)) {
    for (ProblemSet set : kProblemSets) {
      std::vector<std::string> chars;
      if (set != ProblemSet::Mixed && SplitsIntoSet(value, set, Encoding::Utf8, chars)) {
        sets.insert(set);
      }
    }
  }
  // Minus one leaves out Mixed itself.
  EXPECT_EQ(sets.size(), kProblemSets.size() - 1);
}

// With inject=100, each of the 200 six-letter values must keep exactly 5 lowercase letters. Its
// other bytes must form exactly one nec character, so the character replaces a letter rather than
// being added.
TEST(Inject, ReplacesOneCharacterOfTheValue) {
  for (const std::string& value : testing::ItemValuesOf(
           ItemWith(1, DT_RANDOM_STRING, "chars=lower;min=6;max=6;inject=100;inject_set=nec"), 200,
           Encoding::Utf8)) {
    const std::string utf8 = value;
    size_t lower = 0;
    // The bool adds 0 or 1.
    for (char c : utf8) lower += c >= 'a' && c <= 'z';
    EXPECT_EQ(lower, 5u) << utf8;
    std::vector<std::string> chars;
    std::string rest;
    for (char c : utf8) {
      // UTF-8 bytes of a non-ASCII character are 0x80 or above. That is negative as a signed char
      // and above 'z' as an unsigned one, so either way the byte lands in `rest`.
      if (c < 'a' || c > 'z') rest += c;
    }
    EXPECT_TRUE(SplitsIntoSet(rest, ProblemSet::Nec, Encoding::Utf8, chars)) << utf8;
    EXPECT_EQ(chars.size(), 1u);
  }
  // Without inject the values stay as they were.
  EXPECT_EQ(testing::ItemValuesOf(ItemWith(1, DT_RANDOM_STRING, "chars=lower;inject=0"), 20),
            testing::ItemValuesOf(ItemWith(1, DT_RANDOM_STRING, "chars=lower"), 20));
}

// Pools are in code point order: a draw picks the same character whatever
// bytes the encoding gives it.
TEST(CharacterOrder, OneSeedGivesTheSameCharactersInEveryEncoding) {
  const std::pair<int32_t, const char*> cases[] = {
      {DT_RANDOM_STRING, "chars=hiragana|kanji;min=4;max=4"},
      {DT_RANDOM_STRING, "chars=katakana|halfkana|alnum;min=1;max=12"},
      {DT_RANDOM_STRING, "chars=lower;min=6;max=6;inject=50;inject_set=ibm"},
      {DT_PROBLEM_CHARS, "set=5c;min=1;max=8"},
      {DT_PROBLEM_CHARS, "set=nec;min=1;max=8;boundary=1"},
      {DT_PROBLEM_CHARS, "set=ibm"},
      {DT_PROBLEM_CHARS, "set=halfkana"},
  };
  for (const auto& [type, params] : cases) {
    std::map<std::string, std::vector<std::string>> byEncoding;
    for (Encoding encoding : {Encoding::Cp932, Encoding::Utf8, Encoding::EucJpMs}) {
      for (const std::string& value :
           testing::ItemValuesOf(ItemWith(1, type, params), 300, encoding)) {
        // Keyed by iconv charset name. Each value is converted back to UTF-8, so the encodings are
        // compared as characters rather than bytes.
        byEncoding[IconvCharsetName(encoding)].push_back(ToUtf8Lossy(value, encoding));
      }
    }
    // Both comparisons go through CP932, so all three encodings must agree with each other.
    EXPECT_EQ(byEncoding["CP932"], byEncoding["UTF-8"]) << params;
    EXPECT_EQ(byEncoding["CP932"], byEncoding["EUC-JP-MS"]) << params;
  }
}

// An empty `refusal` means the check accepts the set-up: nonbmp in UTF-8 with BOM, inject_set
// while inject=0, and mixed in CP932.
TEST(ProblemChars, SetsBeyondTheEncodingAreRefusedNamingTheItem) {
  struct Case {
    const char* params;
    int32_t type;
    Encoding encoding;
    const char* refusal;
  };
  for (const Case& c :
       {Case{"set=jis2004", DT_PROBLEM_CHARS, Encoding::Cp932,
             "項目番号1（問題文字）の「set」：文字コードShift_JISで表せない文字があります。"},
        Case{"set=nonbmp", DT_PROBLEM_CHARS, Encoding::EucJpMs,
             "項目番号1（問題文字）の「set」：文字コードEUC-JPで表せない文字があります。"},
        Case{"set=nonbmp", DT_PROBLEM_CHARS, Encoding::Utf8Bom, ""},
        Case{"inject=5;inject_set=jis2004", DT_RANDOM_STRING, Encoding::Cp932,
             "項目番号1（ランダム文字列）の「inject_set」：文字コードShift_"
             "JISで表せない文字があります。"},
        Case{"inject=0;inject_set=jis2004", DT_RANDOM_STRING, Encoding::Cp932, ""},
        Case{"set=mixed", DT_PROBLEM_CHARS, Encoding::Cp932, ""}}) {
    // A minimal run of 5 records and 1 column, so only the item's params and the encoding differ
    // between cases.
    rowsmith::Setup setup;
    setup.genType = GEN_CSV_QUOTED;
    setup.recordCountText = "5";
    setup.itemCountText = "1";
    setup.items = Table({ItemWith(1, c.type, c.params)});
    setup.options.encoding = c.encoding;
    const SetupCheck check = CheckRunSetup(setup, FixedClock(testing::kMarch5th2024));
    // No refusal is compared as the empty string.
    EXPECT_EQ(check.refusal ? check.refusal->message : "", c.refusal) << c.params;
  }
}

}  // namespace
}  // namespace rowsmith
