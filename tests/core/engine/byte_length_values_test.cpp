// Lengths in bytes of ランダム文字列 and 問題文字 in each output encoding: every
// value within min and max (boundary lengths exactly), made of whole
// characters of the chosen kinds, or the set-up refused, naming the item, when
// its characters cannot make those lengths.
#include <gtest/gtest.h>

#include <set>

#include "engine/run_checks.h"
#include "engine_test_util.h"
#include "model/problem_characters.h"
#include "platform/encoding.h"

namespace rowsmith {
namespace {

using testing::ItemWith;
using testing::Table;

// Each case makes this many records, and every allowed length must appear among them.
constexpr int64_t kRecords = 10000;

// Runs the run checks on a text-items set-up of 5 records with one column holding only `item`,
// with a fixed clock. It returns the refusal's message, or an empty string when the set-up passes.
std::string RefusalOf(const ItemDef& item, Encoding encoding) {
  rowsmith::Setup setup;
  setup.genType = GEN_TEXT_ITEMS;
  setup.recordCountText = "5";
  setup.itemCountText = "1";
  setup.items = Table({item});
  setup.options.encoding = encoding;
  const SetupCheck check = CheckRunSetup(setup, FixedClock(testing::kMarch5th2024));
  return check.refusal ? check.refusal->message : "";
}

// The code points of `value` in `encoding`; nullopt when a byte starts no
// character there.
std::optional<std::u32string> CodePoints(std::string_view value, Encoding encoding) {
  // Decodes by converting to UTF-8 first. The lossy conversion puts U+FFFD where bytes start no
  // character, which is what yields nullopt.
  const std::string utf8 = ToUtf8Lossy(value, encoding);
  std::u32string points;
  for (size_t at = 0; at < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    // The lead byte gives the length: 0xF0 and up is 4 bytes, 0xE0 is 3, 0xC0 is 2, and anything
    // else is 1. The lead's own bits are masked by 0x7F >> size, so 0x0F for a 3-byte lead.
    const size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    char32_t point = size == 1 ? lead : lead & (0x7F >> size);
    for (size_t i = 1; i < size; ++i) point = (point << 6) | (utf8[at + i] & 0x3F);
    if (point == 0xFFFD) return std::nullopt;
    points += point;
    at += size;
  }
  return points;
}

// Code point ranges of the kinds of ランダム文字列.
bool OfKinds(char32_t c, std::string_view kinds) {
  // `kinds` is the whole params text, so a kind counts when its name appears anywhere in it;
  // "chars=kanji|digits" turns on kanji and digits.
  const auto has = [&](std::string_view kind) { return kinds.find(kind) != kinds.npos; };
  // Hiragana ぁ to ん and katakana ァ to ヶ leave out marks such as ー. Kanji is the CJK Unified
  // Ideographs block, U+4E00 to U+9FFF.
  return (has("hiragana") && c >= U'ぁ' && c <= U'ん') ||
         (has("katakana") && c >= U'ァ' && c <= U'ヶ') ||
         (has("halfkana") && c >= U'ｦ' && c <= U'ﾝ') ||
         (has("kanji") && c >= 0x4E00 && c <= 0x9FFF) ||
         (has("alnum") &&
          ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) ||
         (has("digits") && c >= '0' && c <= '9') || (has("upper") && c >= 'A' && c <= 'Z') ||
         (has("lower") && c >= 'a' && c <= 'z');
}

// Used only to label failures with the encoding's charset name.
const char* NameOf(Encoding encoding) {
  return IconvCharsetName(encoding);
}

struct RandomStringCase {
  Encoding encoding;
  const char* params;
  std::set<size_t> lengths;  // every one of them is seen, and no other
  const char* refusal;       // instead, when not empty
  // Values at least this long hold one problem character (beyond the kinds); shorter
  // ones, which none fits, hold none.
  size_t injectedFrom = SIZE_MAX;
};

TEST(RandomStringBytes, EveryValueIsWithinMinAndMaxOrTheSetUpIsRefused) {
  // Each expected set follows from the character sizes. Hiragana is 2 bytes in code page 932 and 3
  // in UTF-8, so 5 to 7 allows only 6 in both. Kanji is 3 bytes in UTF-8, so 0 to 4 gives 0 and 3.
  // Half-width kana and kanji are both 2 bytes in EUC-JP, so 5 to 8 gives 6 and 8.
  const RandomStringCase cases[] = {
      {Encoding::Utf8,
       "chars=kanji;min=1;max=1",
       {},
       "項目番号1（ランダム文字列）の「chars」：文字コードUTF-"
       "8では文字が3バイトのため、1バイトの長さ"
       "にできません。"},
      {Encoding::Cp932,
       "chars=kanji;min=1;max=1",
       {},
       "項目番号1（ランダム文字列）の「chars」：文字コードShift_"
       "JISでは文字が2バイトのため、1バイトの"
       "長さにできません。"},
      {Encoding::EucJpMs,
       "chars=hiragana|katakana;min=0;max=1",
       {},
       "項目番号1（ランダム文字列）の「chars」：文字コードEUC-"
       "JPでは文字が2バイトのため、0〜1バイトの"
       "長さにできません。"},
      {Encoding::Cp932, "chars=hiragana;min=5;max=7", {6}, ""},
      {Encoding::Cp932, "chars=hiragana;min=1;max=10", {2, 4, 6, 8, 10}, ""},
      {Encoding::Utf8, "chars=hiragana;min=5;max=7", {6}, ""},
      {Encoding::EucJpMs, "chars=halfkana|kanji;min=5;max=8", {6, 8}, ""},
      {Encoding::Utf8, "chars=kanji;min=0;max=4", {0, 3}, ""},
      // A one-byte kind fills what double-byte characters leave.
      {Encoding::Cp932, "chars=kanji|halfkana;min=7;max=7", {7}, ""},
      {Encoding::Utf8, "chars=kanji|digits;min=1;max=5", {1, 2, 3, 4, 5}, ""},
      {Encoding::EucJpMs, "chars=hiragana|upper;min=3;max=3", {3}, ""},
      // A problem character takes its bytes out of the length.
      {Encoding::Utf8,
       "chars=alnum;max=10;inject=100;inject_set=nonbmp",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
       "",
       4},
      {Encoding::Cp932, "chars=hiragana;min=4;max=6;inject=100;inject_set=5c", {4, 6}, "", 2},
      {Encoding::EucJpMs, "chars=kanji;min=2;max=9;inject=100;inject_set=nec", {2, 4, 6, 8}, "", 2},
      {Encoding::Cp932,
       "chars=hiragana;min=1;max=3;inject=5;inject_set=halfkana",
       {},
       "項目番号1（ランダム文字列）の「inject_set」：文字コードShift_"
       "JISでは文字が1バイトのため、1〜3"
       "バイトの長さにできません。"},
      {Encoding::Utf8,
       "chars=alnum;min=1;max=3;inject=5;inject_set=nonbmp",
       {},
       "項目番号1（ランダム文字列）の「inject_set」：文字コードUTF-"
       "8では文字が4バイトのため、1〜3バイ"
       "トの長さにできません。"},
  };
  for (const RandomStringCase& c : cases) {
    const std::string where = std::string(NameOf(c.encoding)) + " " + c.params;
    // unit=byte is added to every case, so the lengths checked are sizes of the encoded value.
    const ItemDef item = ItemWith(1, DT_RANDOM_STRING, std::string(c.params) + ";unit=byte");
    EXPECT_EQ(RefusalOf(item, c.encoding), c.refusal) << where;
    // A refusal case checks only the message, since there are no values to look at.
    if (*c.refusal != '\0') continue;
    std::set<size_t> seen;
    for (const std::string& value : testing::ItemValuesOf(item, kRecords, c.encoding)) {
      seen.insert(value.size());
      const std::optional<std::u32string> points = CodePoints(value, c.encoding);
      ASSERT_TRUE(points) << where << ": " << value;
      size_t others = 0;
      for (char32_t point : *points) others += OfKinds(point, c.params) ? 0 : 1;
      // Counts characters outside the kinds. There must be exactly one at or above injectedFrom
      // bytes and none below, so with the default SIZE_MAX every character must be of the kinds.
      ASSERT_EQ(others, value.size() >= c.injectedFrom ? 1u : 0u) << where << ": " << value;
    }
    EXPECT_EQ(seen, c.lengths) << where;
  }
}

// `value` split into characters of `set` in `encoding`; false when a piece is
// not one of them.
bool SplitsIntoSet(std::string_view value, ProblemSet set, Encoding encoding) {
  // The allowed pieces are the set's characters, as bytes in this encoding.
  const auto allowed = ProblemCharacterBytes(set, encoding);
  while (!value.empty()) {
    // Taking the longest match stops a piece that is itself in the set from splitting off the
    // front of a longer character.
    std::string_view best;  // characters of two code points first
    for (std::string_view one : allowed) {
      if (value.starts_with(one) && one.size() > best.size()) best = one;
    }
    if (best.empty()) return false;
    value.remove_prefix(best.size());
  }
  return true;
}

struct ProblemCharCase {
  Encoding encoding;
  ProblemSet set;
  const char* params;
  std::vector<size_t> lengths;  // with boundary, records 1 to 4; else every one seen
  const char* refusal;
};

// With boundary, records 1 to 4 repeat min, max, max−1 and max+1 bytes, so half-width kana in code
// page 932 with min 2 and max 5 gives 2, 5, 4, 6. Without it, the lengths seen must match exactly.
// NEC characters are 3 bytes in UTF-8, so 1 to 10 gives 3, 6 and 9; in EUC-JP they are 2 bytes, so
// 3 to 5 gives only 4.
TEST(ProblemCharBytes, LengthsAreExactOrTheSetUpIsRefused) {
  const ProblemCharCase cases[] = {
      {Encoding::Cp932, ProblemSet::HalfKana, "min=2;max=5;boundary=1", {2, 5, 4, 6}, ""},
      {Encoding::Cp932, ProblemSet::Mixed, "min=1;max=10;boundary=1", {1, 10, 9, 11}, ""},
      {Encoding::Utf8, ProblemSet::Mixed, "min=2;max=10;boundary=1", {2, 10, 9, 11}, ""},
      {Encoding::EucJpMs, ProblemSet::Mixed, "min=2;max=10;boundary=1", {2, 10, 9, 11}, ""},
      {Encoding::Utf8,
       ProblemSet::Nec,
       "min=1;max=10;boundary=1",
       {},
       "項目番号1（問題文字）の「boundary」：文字コードUTF-8では文字が3バイトのため、1バイトの長さ"
       "にできません。"},
      {Encoding::Cp932,
       ProblemSet::TrailByte5c,
       "max=4;boundary=1",
       {},
       "項目番号1（問題文字）の「boundary」：文字コードShift_JISでは文字が2バイトのため、1バイトの"
       "長さにできません。"},
      {Encoding::Utf8,
       ProblemSet::Mixed,
       "min=1;max=10;boundary=1",
       {},
       "項目番号1（問題文字）の「boundary」：文字コードUTF-8では文字が2、3、4、6バイトのため、1バ"
       "イトの長さにできません。"},
      {Encoding::Utf8, ProblemSet::Nec, "min=1;max=10", {3, 6, 9}, ""},
      {Encoding::EucJpMs, ProblemSet::Nec, "min=3;max=5", {4}, ""},
      {Encoding::Utf8,
       ProblemSet::NonBmp,
       "min=1;max=3",
       {},
       "項目番号1（問題文字）の「set」：文字コードUTF-8では文字が4バイトのため、1〜3バイトの長さに"
       "できません。"},
  };
  for (const ProblemCharCase& c : cases) {
    // Every case gets set= from the ProblemSet key and unit=byte before its own params.
    const std::string params =
        "set=" + std::string(ProblemSetKey(c.set)) + ";unit=byte;" + c.params;
    const std::string where = std::string(NameOf(c.encoding)) + " " + params;
    const ItemDef item = ItemWith(1, DT_PROBLEM_CHARS, params);
    EXPECT_EQ(RefusalOf(item, c.encoding), c.refusal) << where;
    if (*c.refusal != '\0') continue;
    const std::vector<std::string> values = testing::ItemValuesOf(item, kRecords, c.encoding);
    // Boundary mode is found by the word in the params, not by its value.
    const bool boundary = params.find("boundary") != std::string::npos;
    std::set<size_t> seen;
    for (size_t r = 0; r < values.size(); ++r) {
      ASSERT_TRUE(SplitsIntoSet(values[r], c.set, c.encoding)) << where << ": " << values[r];
      if (boundary) {
        // r % 4 picks the expected length for record r + 1.
        ASSERT_EQ(values[r].size(), c.lengths[r % 4]) << where << " record " << r + 1;
      }
      seen.insert(values[r].size());
    }
    if (!boundary) {
      EXPECT_EQ(seen, std::set<size_t>(c.lengths.begin(), c.lengths.end())) << where;
    }
  }
}

}  // namespace
}  // namespace rowsmith
