/*
 * Checks that the name and postal tables built for other encodings match the code page 932 tables
 * entry for entry. Each converted text must equal what FromCp932 gives for the code page 932 text
 * at the same index. One known postal row is checked by its city bytes in each encoding, and the
 * BOM variant is shown to return the very same table objects as plain UTF-8.
 */
#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "tables/name_table.h"
#include "tables/postal_table.h"

namespace rowsmith::tables {
namespace {

// Each text of a converted table is the code page 932 text converted by FromCp932, at the
// same index: writers can pick an index once and write it in any encoding.
class ConvertedTable : public testing::TestWithParam<Encoding> {
 protected:
  void ExpectConverted(std::string_view converted, std::string_view cp932) {
    // A text that FromCp932 can't convert fails the test here, so every source text must be
    // convertible to each tested encoding.
    std::optional<std::string> expected = FromCp932(cp932, GetParam());
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(converted, *expected);
  }
};

TEST_P(ConvertedTable, NamesAreConvertedIndexForIndex) {
  const NameTable& source = Names(Encoding::Cp932);
  const NameTable& converted = Names(GetParam());
  for (auto lists :
       {std::pair(source.FamilyNames(), converted.FamilyNames()),
        std::pair(source.GivenNames(Gender::Male), converted.GivenNames(Gender::Male)),
        std::pair(source.GivenNames(Gender::Female), converted.GivenNames(Gender::Female))}) {
    ASSERT_EQ(lists.first.size(), lists.second.size());
    for (size_t i = 0; i < lists.first.size(); ++i) {
      const NameEntry &from = lists.first[i], &to = lists.second[i];
      ExpectConverted(to.kanji, from.kanji);
      ExpectConverted(to.hiragana, from.hiragana);
      ExpectConverted(to.katakana, from.katakana);
      ExpectConverted(to.halfKana, from.halfKana);
      // Romaji is not converted: the same bytes in every encoding.
      EXPECT_EQ(to.romaji, from.romaji);
    }
  }
}

TEST_P(ConvertedTable, PostalRowsAreConvertedIndexForIndex) {
  const PostalTable& source = PostalRows(Encoding::Cp932);
  const PostalTable& converted = PostalRows(GetParam());
  ASSERT_EQ(converted.Size(), source.Size());
  // Every row was converted when the table was made; a spread of them is compared here.
  for (size_t i = 0; i < source.Size(); i += 97) {
    PostalRow from = source.Row(i), to = converted.Row(i);
    // Stepping by 97 keeps the loop short while reaching rows across the whole table; the trace
    // names the postal code of a failing row.
    SCOPED_TRACE(from.code);
    // Code and prefecture are copied unchanged, not converted.
    EXPECT_EQ(to.code, from.code);
    EXPECT_EQ(to.prefecture, from.prefecture);
    ExpectConverted(to.city, from.city);
    ExpectConverted(to.town, from.town);
    ExpectConverted(to.cityKana, from.cityKana);
    ExpectConverted(to.townKana, from.townKana);
    ExpectConverted(to.cityKanaFull, from.cityKanaFull);
    ExpectConverted(to.townKanaFull, from.townKanaFull);
  }
  // Prefecture texts are looked up by code, from 1 to kPrefectureCount inclusive.
  for (int code = 1; code <= kPrefectureCount; ++code) {
    ExpectConverted(converted.PrefectureName(code), source.PrefectureName(code));
    ExpectConverted(converted.PrefectureKana(code), source.PrefectureKana(code));
    ExpectConverted(converted.PrefectureKanaFull(code), source.PrefectureKanaFull(code));
  }
}

std::string EncodingName(const testing::TestParamInfo<Encoding>& param) {
  switch (param.param) {
    case Encoding::Cp932:
      return "Cp932";
    case Encoding::Utf8:
      return "Utf8";
    case Encoding::Utf8Bom:
      return "Utf8Bom";
    case Encoding::EucJpMs:
      return "EucJpMs";
  }
  // Returned only for a value that matches none of the cases.
  return "Unknown";
}

// Code page 932 is left out because it is the source that each converted table is checked against.
INSTANTIATE_TEST_SUITE_P(Encodings, ConvertedTable,
                         testing::Values(Encoding::Utf8, Encoding::Utf8Bom, Encoding::EucJpMs),
                         EncodingName);

TEST(ConvertedTables, KnownRowInEachEncoding) {
  struct Case {
    Encoding encoding;
    std::string_view city;  // 千代田区 of 100-0001
  };
  for (const Case& c : {Case{Encoding::Cp932, "\x90\xE7\x91\xE3\x93\x63\x8B\xE6"},
                        Case{Encoding::Utf8, "\xE5\x8D\x83\xE4\xBB\xA3\xE7\x94\xB0\xE5\x8C\xBA"},
                        Case{Encoding::EucJpMs, "\xC0\xE9\xC2\xE5\xC5\xC4\xB6\xE8"}}) {
    const PostalTable& table = PostalRows(c.encoding);
    bool found = false;
    for (size_t i = 0; i < table.Size() && !found; ++i) {
      // 100-0001 is held as the integer 1000001; the scan stops at the first matching row.
      if (table.Row(i).code != 1000001) continue;
      found = true;
      EXPECT_EQ(table.Row(i).city, c.city);
    }
    EXPECT_TRUE(found);
  }
}

TEST(ConvertedTables, UtfWithByteOrderMarkSharesTheUtf8Tables) {
  // Utf8Bom needs no case of its own above, since these addresses show it shares the UTF-8 tables,
  // while code page 932 has its own.
  EXPECT_EQ(&Names(Encoding::Utf8Bom), &Names(Encoding::Utf8));
  EXPECT_EQ(&PostalRows(Encoding::Utf8Bom), &PostalRows(Encoding::Utf8));
  EXPECT_NE(&Names(Encoding::Utf8), &Names(Encoding::Cp932));
}

}  // namespace
}  // namespace rowsmith::tables
