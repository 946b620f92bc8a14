/*
 * Tests the problem character tables, where each ProblemSet has a text key, a list of characters
 * from ProblemCharacters and, per encoding, the listed bytes from ProblemCharacterBytes. Each
 * character carries its UTF-8 form and its code page 932 and EUC-JP-MS bytes, empty where iconv
 * cannot hold it. The helpers turn text into what iconv writes or reads, and a look-alike counts
 * as not held. The tests check the stored bytes, a membership rule per set, whole code ranges
 * listed byte by byte, the order of the Wave pairs, the makeup of Mixed, and fixed counts.
 */
#include "model/problem_characters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/iconv_convert.h"

// Every expectation about bytes comes from glibc's iconv (through iconv(3),
// with the count of irreversible conversions checked), not from the table.
namespace rowsmith {
namespace {

// 𠮷 belongs to NonBmp though JIS X 0213 lacks it.
constexpr std::string_view kTsuchiYoshi = "\xF0\xA0\xAE\xB7";

std::optional<std::string> Decoded(const char* charset, std::string_view bytes) {
  // Reads `bytes` in `charset` and gives UTF-8, or nullopt when iconv refuses them.
  return IconvConvert("UTF-8", charset, bytes, false);
}

// What iconv writes for `utf8` in `charset`; empty when it refuses it or
// writes a look-alike, whose bytes read back as another character.
std::string HeldBy(const char* charset, std::string_view utf8) {
  std::optional<std::string> bytes = IconvConvert(charset, "UTF-8", utf8, false);
  // The round trip is what finds a look-alike. iconv writes "〜" in CP932 onto the code of "～", and
  // that code reads back as "～", so HeldBy gives an empty string here just as for a refusal.
  if (!bytes || Decoded(charset, *bytes) != utf8) return {};
  return *bytes;
}

std::vector<uint32_t> CodePoints(std::string_view utf8) {
  std::vector<uint32_t> points;
  // The text goes through UTF-32LE, so each code point takes exactly four bytes; a refusal gives
  // an empty list.
  std::optional<std::string> utf32 = IconvConvert("UTF-32LE", "UTF-8", utf8, false);
  if (!utf32) return points;
  // The bound `at + 4 <= size` drops any part of a group that is left over at the end.
  for (size_t at = 0; at + 4 <= utf32->size(); at += 4) {
    uint32_t point = 0;
    // Walks the group from its last byte to its first, so the most significant byte is shifted in
    // first: bytes 41 30 00 00 give 0x3041.
    for (size_t byte = 4; byte-- > 0;) {
      point = (point << 8) | static_cast<unsigned char>((*utf32)[at + byte]);
    }
    points.push_back(point);
  }
  return points;
}

unsigned Byte(std::string_view bytes, size_t at) {
  return static_cast<unsigned char>(bytes[at]);
}

unsigned DoubleByteCode(std::string_view bytes) {
  // Anything but exactly two bytes gives 0, so a single-byte or empty code falls in no double-byte
  // range: bytes 87 40 give 0x8740.
  return bytes.size() == 2 ? (Byte(bytes, 0) << 8) | Byte(bytes, 1) : 0;
}

// Keeps the table's order, so comparing this with an expected vector checks the order as well as
// the contents.
std::vector<std::string> Utf8Of(ProblemSet set) {
  std::vector<std::string> texts;
  for (const ProblemCharacter& character : ProblemCharacters(set)) {
    texts.emplace_back(character.utf8);
  }
  return texts;
}

// --- keywords ---------------------------------------------------------------

struct KeyCase {
  ProblemSet set;
  std::string_view key;
};

// One key per set; the test asserts that this table is as long as kProblemSets, so a new set
// without a key here fails.
constexpr KeyCase kKeyCases[] = {
    {ProblemSet::TrailByte5c, "5c"},  {ProblemSet::HalfKana, "halfkana"},
    {ProblemSet::Nec, "nec"},         {ProblemSet::Ibm, "ibm"},
    {ProblemSet::Jis2004, "jis2004"}, {ProblemSet::NonBmp, "nonbmp"},
    {ProblemSet::Wave, "wave"},       {ProblemSet::Mixed, "mixed"},
};

TEST(ProblemSetKeys, NameEachSetAndReadBack) {
  ASSERT_EQ(std::size(kKeyCases), kProblemSets.size());
  for (const auto& [set, key] : kKeyCases) {
    EXPECT_EQ(ProblemSetKey(set), key);
    EXPECT_TRUE(ProblemSetOfKey(key) == set) << key;
  }
  // Keys must match exactly: a change of case, a space on either side, a prefix or a partial word
  // is refused.
  for (std::string_view unknown : {"", "5C", "Mixed", "jis2004 ", " nec", "kana", "0x5c"}) {
    EXPECT_FALSE(ProblemSetOfKey(unknown).has_value()) << '"' << unknown << '"';
  }
}

// --- every set against iconv ------------------------------------------------

struct EncodingCase {
  Encoding encoding;
  const char* charset;
};

// Utf8 and Utf8Bom both use iconv's UTF-8 charset here, so the two must list the same bytes for
// every set.
constexpr EncodingCase kEncodings[] = {
    {Encoding::Cp932, "CP932"},
    {Encoding::Utf8, "UTF-8"},
    {Encoding::Utf8Bom, "UTF-8"},
    {Encoding::EucJpMs, "EUC-JP-MS"},
};

class EverySet : public testing::TestWithParam<ProblemSet> {};

// An empty cp932 or eucJpMs field must mean that iconv refuses the character or folds it onto a
// look-alike; in any other case the field must be exactly the bytes iconv writes.
TEST_P(EverySet, HoldsEachCharacterAsIconvWritesIt) {
  ASSERT_FALSE(ProblemCharacters(GetParam()).empty());
  for (const ProblemCharacter& character : ProblemCharacters(GetParam())) {
    EXPECT_EQ(HeldBy("UTF-8", character.utf8), character.utf8);
    EXPECT_EQ(character.cp932, HeldBy("CP932", character.utf8)) << character.utf8;
    EXPECT_EQ(character.eucJpMs, HeldBy("EUC-JP-MS", character.utf8)) << character.utf8;
  }
}

// Characters that an encoding cannot hold are left out of its list rather than listed as empty,
// and the rest stay in table order.
TEST_P(EverySet, ListsTheBytesOfTheCharactersEachEncodingHolds) {
  for (const auto& [encoding, charset] : kEncodings) {
    SCOPED_TRACE(charset);
    std::vector<std::string> expected;
    for (const ProblemCharacter& character : ProblemCharacters(GetParam())) {
      std::string bytes = HeldBy(charset, character.utf8);
      if (!bytes.empty()) expected.push_back(bytes);
    }
    std::span<const std::string_view> listed = ProblemCharacterBytes(GetParam(), encoding);
    EXPECT_EQ(std::vector<std::string>(listed.begin(), listed.end()), expected);
  }
}

// Names each instance "set_" followed by its key, for example set_5c.
INSTANTIATE_TEST_SUITE_P(Sets, EverySet, testing::ValuesIn(kProblemSets),
                         [](const testing::TestParamInfo<ProblemSet>& param) {
                           return "set_" + std::string(ProblemSetKey(param.param));
                         });

// --- what each set is -------------------------------------------------------

struct RuleCase {
  ProblemSet set;
  const char* rule;
  bool (*holds)(const ProblemCharacter&);
};

// One membership rule per set except Mixed, which MixedSet checks by comparing it with all the
// other sets.
const RuleCase kRules[] = {
    {ProblemSet::TrailByte5c, "code page 932 trail byte 0x5C, outside the user-defined F040-F9FC",
     [](const ProblemCharacter& c) {
       // Lead bytes F0 to F9 are left out, so a code in the user-defined range never counts, even
       // when its trail byte is 0x5C.
       return c.cp932.size() == 2 && Byte(c.cp932, 1) == 0x5C &&
              (Byte(c.cp932, 0) < 0xF0 || Byte(c.cp932, 0) > 0xF9);
     }},
    {ProblemSet::HalfKana, "U+FF61-FF9F, code page 932 A1-DF, EUC-JP-MS 8E and that byte",
     [](const ProblemCharacter& c) {
       std::vector<uint32_t> points = CodePoints(c.utf8);
       // For example, a CP932 byte B1 requires EUC-JP-MS bytes 8E B1.
       return points.size() == 1 && points[0] >= 0xFF61 && points[0] <= 0xFF9F &&
              c.cp932.size() == 1 && Byte(c.cp932, 0) >= 0xA1 && Byte(c.cp932, 0) <= 0xDF &&
              c.eucJpMs == "\x8E" + std::string(c.cp932);
     }},
    {ProblemSet::Nec, "code page 932 row 13, 8740-879C",
     [](const ProblemCharacter& c) {
       return DoubleByteCode(c.cp932) >= 0x8740 && DoubleByteCode(c.cp932) <= 0x879C;
     }},
    {ProblemSet::Ibm, "code page 932 FA40-FC4B",
     [](const ProblemCharacter& c) {
       return DoubleByteCode(c.cp932) >= 0xFA40 && DoubleByteCode(c.cp932) <= 0xFC4B;
     }},
    {ProblemSet::Jis2004,
     "in the BMP and JIS X 0213, not at a JIS X 0208 position, neither code page 932 nor JIS X "
     "0208",
     [](const ProblemCharacter& c) {
       // One entry can hold several code points, as "か゚" does in the examples, so every code point
       // must be within the BMP.
       for (uint32_t point : CodePoints(c.utf8)) {
         if (point > 0xFFFF) return false;
       }
       std::string jisX0213 = HeldBy("EUC-JISX0213", c.utf8);
       // A two-byte code that EUC-JP also reads is at a JIS X 0208 position; three-byte codes,
       // which start with 8F, never count as one.
       bool atJisX0208Position = jisX0213.size() == 2 && Decoded("EUC-JP", jisX0213);
       // A character that CP932 or ISO-2022-JP holds is also left out, ISO-2022-JP standing for
       // JIS X 0208.
       return !jisX0213.empty() && !atJisX0208Position && HeldBy("CP932", c.utf8).empty() &&
              HeldBy("ISO-2022-JP", c.utf8).empty();
     }},
    {ProblemSet::NonBmp, "one code point beyond the BMP in four UTF-8 bytes, in JIS X 0213",
     [](const ProblemCharacter& c) {
       std::vector<uint32_t> points = CodePoints(c.utf8);
       return c.utf8.size() == 4 && points.size() == 1 && points[0] > 0xFFFF &&
              (!HeldBy("EUC-JISX0213", c.utf8).empty() || c.utf8 == kTsuchiYoshi);
     }},
    {ProblemSet::Wave, "its code page 932 code reads otherwise in a JIS-based converter",
     [](const ProblemCharacter& c) {
       // Calls IconvConvert directly rather than HeldBy, so a JIS form that CP932 folds onto
       // another character's code still passes. Its code reads as one character in CP932 and as
       // another in SHIFT_JISX0213.
       std::optional<std::string> code = IconvConvert("CP932", "UTF-8", c.utf8, false);
       return code && Decoded("CP932", *code) != Decoded("SHIFT_JISX0213", *code);
     }},
};

TEST(ProblemSetRules, EveryCharacterIsWhatItsSetSays) {
  for (const auto& [set, rule, holds] : kRules) {
    SCOPED_TRACE(rule);
    for (const ProblemCharacter& character : ProblemCharacters(set)) {
      EXPECT_TRUE(holds(character)) << character.utf8;
    }
  }
}

// Lists every code from first to last whose trail byte is 40 to FC, other than 7F. From 8740 to
// 879C that gives 8740 to 877E and then 8780 to 879C, 92 codes in all.
std::vector<std::string> DoubleByteCodes(unsigned first, unsigned last) {
  std::vector<std::string> codes;
  for (unsigned code = first; code <= last; ++code) {
    unsigned trail = code & 0xFF;
    // In a range that spans two lead bytes, such as FA40 to FBFC, this also skips FAFD to FAFF and
    // FB00 to FB3F.
    if (trail < 0x40 || trail == 0x7F || trail > 0xFC) continue;
    codes.push_back({static_cast<char>(code >> 8), static_cast<char>(trail)});
  }
  return codes;
}

std::vector<std::string> TrailByte5cCodes() {
  std::vector<std::string> codes;
  for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
    // Bytes A0 to DF are not lead bytes in this test, which takes A1 to DF as single-byte codes.
    bool isLead = lead <= 0x9F || lead >= 0xE0;
    bool userDefined = lead >= 0xF0 && lead <= 0xF9;
    if (isLead && !userDefined) codes.push_back({static_cast<char>(lead), '\x5C'});
  }
  return codes;
}

std::vector<std::string> SingleByteCodes(unsigned first, unsigned last) {
  std::vector<std::string> codes;
  for (unsigned code = first; code <= last; ++code) codes.emplace_back(1, static_cast<char>(code));
  return codes;
}

std::vector<std::string> IbmCodes() {
  // The IBM range ends at FC4B, so it is built from FA40 to FBFC and then FC40 to FC4B.
  std::vector<std::string> codes = DoubleByteCodes(0xFA40, 0xFBFC);
  for (std::string& code : DoubleByteCodes(0xFC40, 0xFC4B)) codes.push_back(code);
  return codes;
}

// A code that decodes to a character code page 932 writes elsewhere (ED5C,
// which Unicode brings to FA78; the NEC row's ≒, found at 81E0) is left out:
// a run converts from Unicode and never writes it.
TEST(ProblemSetCoverage, CodePage932SetsHoldEveryCodeOfTheirRangeThatIconvWritesThere) {
  struct RangeCase {
    ProblemSet set;
    std::vector<std::string> codes;
  };
  const RangeCase cases[] = {
      {ProblemSet::TrailByte5c, TrailByte5cCodes()},
      {ProblemSet::HalfKana, SingleByteCodes(0xA1, 0xDF)},
      {ProblemSet::Nec, DoubleByteCodes(0x8740, 0x879C)},
      {ProblemSet::Ibm, IbmCodes()},
  };
  for (const auto& [set, codes] : cases) {
    SCOPED_TRACE(ProblemSetKey(set));
    std::vector<std::string> expected;
    for (const std::string& code : codes) {
      std::optional<std::string> utf8 = Decoded("CP932", code);
      // A code is kept only if it reads as a character that iconv writes back to that same code.
      if (utf8 && HeldBy("CP932", *utf8) == code) expected.push_back(code);
    }
    std::span<const std::string_view> listed = ProblemCharacterBytes(set, Encoding::Cp932);
    EXPECT_EQ(std::vector<std::string>(listed.begin(), listed.end()), expected);
  }
}

TEST(ProblemSetCoverage, JisSetsHoldEveryJisX0213CharacterTheyDescribe) {
  std::vector<std::string> jis2004;
  std::vector<std::string> nonBmp;
  // The empty prefix gives two-byte codes and 8F gives three-byte ones. Rows and cells each run
  // from A1 to FE, and each loop stops when the byte reaches FF.
  for (std::string plane : {"", "\x8F"}) {
    for (char row = '\xA1'; row != '\xFF'; ++row) {
      for (char cell = '\xA1'; cell != '\xFF'; ++cell) {
        std::string position = {row, cell};
        std::optional<std::string> utf8 = Decoded("EUC-JISX0213", plane + position);
        if (!utf8) continue;
        std::vector<uint32_t> points = CodePoints(*utf8);
        // A single code point above FFFF goes to NonBmp. Otherwise the character goes to Jis2004
        // when it is in the 8F-prefixed plane or EUC-JP cannot read its position, and CP932 does
        // not hold it.
        if (points.size() == 1 && points[0] > 0xFFFF) {
          nonBmp.push_back(*utf8);
        } else if ((!plane.empty() || !Decoded("EUC-JP", position)) &&
                   HeldBy("CP932", *utf8).empty()) {
          jis2004.push_back(*utf8);
        }
      }
    }
  }
  // Appended last, so NonBmp must list this character after every non-BMP character of JIS X 0213.
  nonBmp.emplace_back(kTsuchiYoshi);
  EXPECT_EQ(Utf8Of(ProblemSet::Jis2004), jis2004);
  EXPECT_EQ(Utf8Of(ProblemSet::NonBmp), nonBmp);
}

struct WavePair {
  std::string_view cp932Form;
  std::string_view jisForm;
};

// Each pair is the code page 932 form and its JIS counterpart; the test below requires that the
// two share one code.
constexpr WavePair kWavePairs[] = {
    {"～", "〜"}, {"－", "−"}, {"∥", "‖"}, {"￠", "¢"}, {"￡", "£"}, {"￢", "¬"}, {"―", "—"},
};

TEST(WaveSet, HoldsCodePage932FormsThenJisForms) {
  std::vector<std::string> expected;
  // All seven code page 932 forms come first and then the seven JIS forms in the same order, 14 in
  // all.
  for (const WavePair& pair : kWavePairs) expected.emplace_back(pair.cp932Form);
  for (const WavePair& pair : kWavePairs) expected.emplace_back(pair.jisForm);
  EXPECT_EQ(Utf8Of(ProblemSet::Wave), expected);
}

// EUC-JP-MS reads each shared code as code page 932 does, so it holds only
// those forms; the JIS forms fold onto the same bytes.
TEST(WaveSet, EachPairSharesOneCodeThatCodePage932AndJisReadApart) {
  struct Reading {
    const char* microsoft;
    const char* jis;
  };
  for (const auto& [microsoft, jis] :
       {Reading{"CP932", "SHIFT_JISX0213"}, Reading{"EUC-JP-MS", "EUC-JISX0213"}}) {
    for (const auto& [cp932Form, jisForm] : kWavePairs) {
      SCOPED_TRACE(std::string(microsoft) + " " + std::string(cp932Form));
      // The code page 932 form must be held, and its code is the one that the JIS form has to fold
      // onto.
      std::string code = HeldBy(microsoft, cp932Form);
      ASSERT_FALSE(code.empty());
      EXPECT_TRUE(HeldBy(microsoft, jisForm).empty());
      // iconv still writes the JIS form, but onto the other form's code, and that is why HeldBy
      // refuses it.
      EXPECT_EQ(IconvConvert(microsoft, "UTF-8", jisForm, false), code);
      // The JIS-based converter reads that same code as the JIS form.
      EXPECT_EQ(Decoded(jis, code), jisForm);
    }
  }
}

TEST(MixedSet, HoldsEveryOtherSetsCharactersEachOnce) {
  std::set<std::string_view> mixed;
  for (const ProblemCharacter& character : ProblemCharacters(ProblemSet::Mixed)) {
    // insert returns false for a string already in the set, which reports the duplicate.
    EXPECT_TRUE(mixed.insert(character.utf8).second) << "twice: " << character.utf8;
  }
  std::set<std::string_view> others;
  for (ProblemSet set : kProblemSets) {
    if (set == ProblemSet::Mixed) continue;
    for (const ProblemCharacter& character : ProblemCharacters(set)) others.insert(character.utf8);
  }
  // Sets compare contents only, so this checks membership and not the order of Mixed.
  EXPECT_EQ(mixed, others);
}

struct ExampleCase {
  ProblemSet set;
  std::string_view utf8;
  bool held;
};

// The characters each set is known by, and look-alikes that belong elsewhere.
constexpr ExampleCase kExamples[] = {
    {ProblemSet::TrailByte5c, "ソ", true},
    {ProblemSet::TrailByte5c, "表", true},
    {ProblemSet::TrailByte5c, "能", true},
    {ProblemSet::TrailByte5c, "十", true},
    {ProblemSet::TrailByte5c, "予", true},
    {ProblemSet::TrailByte5c, "偆", false},  // ED5C, written as FA78
    {ProblemSet::HalfKana, "ｱ", true},
    {ProblemSet::HalfKana, "ﾟ", true},
    {ProblemSet::Nec, "①", true},
    {ProblemSet::Nec, "㈱", true},
    {ProblemSet::Nec, "㍉", true},
    {ProblemSet::Nec, "≒", false},  // 8790, written as 81E0
    {ProblemSet::Ibm, "髙", true},
    {ProblemSet::Ibm, "﨑", true},
    {ProblemSet::Ibm, "ⅰ", true},
    {ProblemSet::Ibm, "Ⅰ", false},   // FA4A, written as 8754 in the NEC row
    {ProblemSet::Ibm, "￢", false},  // FA54, written as 81CA
    {ProblemSet::Jis2004, "剝", true},
    {ProblemSet::Jis2004, "噓", true},
    {ProblemSet::Jis2004, "か゚", true},
    {ProblemSet::Jis2004, "—", false},  // JIS X 0208's position of ―
    {ProblemSet::Jis2004, "𠮟", false},
    {ProblemSet::NonBmp, "𩸽", true},
    {ProblemSet::NonBmp, "𠮟", true},
    {ProblemSet::NonBmp, "𠮷", true},
    {ProblemSet::Mixed, "𠮷", true},
    {ProblemSet::Mixed, "あ", false},
};

TEST(ProblemSetExamples, HoldTheirKnownCharactersAndNotTheirLookAlikes) {
  for (const auto& [set, utf8, held] : kExamples) {
    std::vector<std::string> texts = Utf8Of(set);
    // A linear search of the set's UTF-8 list; for a look-alike, held is false and the search must
    // miss.
    bool found = std::find(texts.begin(), texts.end(), utf8) != texts.end();
    EXPECT_EQ(found, held) << ProblemSetKey(set) << ' ' << utf8;
  }
}

struct CountCase {
  ProblemSet set;
  size_t characters;
  size_t inCp932;
  size_t inEucJpMs;
};

// Of the codes with trail byte 0x5C, ED5C and EE5C decode but are written as
// FA78 and FB78; 2677 JIS X 0213 characters are in EUC-JP-MS's JIS X 0212 rows.
constexpr CountCase kCounts[] = {
    {ProblemSet::TrailByte5c, 40, 40, 40}, {ProblemSet::HalfKana, 63, 63, 63},
    {ProblemSet::Nec, 74, 74, 74},         {ProblemSet::Ibm, 373, 373, 373},
    {ProblemSet::Jis2004, 3687, 0, 2677},  {ProblemSet::NonBmp, 304, 0, 0},
    {ProblemSet::Wave, 14, 7, 7},          {ProblemSet::Mixed, 4551, 553, 3230},
};

// Mixed counts 4551 characters, 4 fewer than the other sets' sum of 4555, since a character in two
// sets appears in Mixed once. Its CP932 and EUC-JP-MS counts, 553 and 3230, are likewise 4 below
// the sums 557 and 3234.
TEST(ProblemSetCounts, AsGlibcsIconvGivesThem) {
  ASSERT_EQ(std::size(kCounts), kProblemSets.size());
  for (const auto& [set, characters, inCp932, inEucJpMs] : kCounts) {
    SCOPED_TRACE(ProblemSetKey(set));
    EXPECT_EQ(ProblemCharacters(set).size(), characters);
    // Every character is in the UTF-8 list, so its size equals the character count.
    EXPECT_EQ(ProblemCharacterBytes(set, Encoding::Utf8).size(), characters);
    EXPECT_EQ(ProblemCharacterBytes(set, Encoding::Cp932).size(), inCp932);
    EXPECT_EQ(ProblemCharacterBytes(set, Encoding::EucJpMs).size(), inEucJpMs);
  }
}

struct FitCase {
  ProblemSet set;
  bool cp932;
  bool eucJpMs;
};

// Jis2004 is expected not to fit EUC-JP-MS even though kCounts lists 2677 of its characters there,
// so fitting is more than having some bytes.
constexpr FitCase kFits[] = {
    {ProblemSet::TrailByte5c, true, true}, {ProblemSet::HalfKana, true, true},
    {ProblemSet::Nec, true, true},         {ProblemSet::Ibm, true, true},
    {ProblemSet::Jis2004, false, false},   {ProblemSet::NonBmp, false, false},
    {ProblemSet::Wave, true, true},        {ProblemSet::Mixed, true, true},
};

TEST(ProblemSetFits, EverySetInUtf8AndAllButJisAndNonBmpElsewhere) {
  ASSERT_EQ(std::size(kFits), kProblemSets.size());
  for (const auto& [set, cp932, eucJpMs] : kFits) {
    SCOPED_TRACE(ProblemSetKey(set));
    EXPECT_EQ(ProblemSetFits(set, Encoding::Cp932), cp932);
    EXPECT_EQ(ProblemSetFits(set, Encoding::EucJpMs), eucJpMs);
    EXPECT_TRUE(ProblemSetFits(set, Encoding::Utf8));
    EXPECT_TRUE(ProblemSetFits(set, Encoding::Utf8Bom));
    // A set that fits always has something to write.
    for (const auto& [encoding, charset] : kEncodings) {
      // Checks one direction only: a set that fits has bytes. Jis2004 in EUC-JP-MS has bytes
      // without fitting.
      if (ProblemSetFits(set, encoding)) {
        EXPECT_FALSE(ProblemCharacterBytes(set, encoding).empty()) << charset;
      }
    }
  }
}

}  // namespace
}  // namespace rowsmith
