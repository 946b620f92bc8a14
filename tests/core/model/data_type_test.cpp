/*
 * Checks the fixed data-type catalogue: the seventeen type box names in code order, the stored
 * names that differ from the box text only for codes 15 and 16, and the row tables behind the
 * character types, with their entry counts and byte lengths.
 */
#include "model/data_type.h"

#include <gtest/gtest.h>

#include "platform/cp932.h"

namespace rowsmith {
namespace {

TEST(DataTypeCatalogue, TypeBoxListsSeventeenNamesInCodeOrder) {
  auto names = TypeBoxNames();
  ASSERT_EQ(names.size(), 17u);
  EXPECT_EQ(names[0], std::string("\x98\x41\x94\xD4"));  // 連番
  EXPECT_EQ(Cp932ToUtf8(names[8]), std::string("日時1(YYYY/MM/DD HH:MM:SS)"));
  EXPECT_EQ(Cp932ToUtf8(names[16]), std::string("都道府県"));
  for (const auto& name : names) EXPECT_FALSE(name.empty());
  EXPECT_EQ(ItemColumnNames().size(), 7u);
}

TEST(DataTypeCatalogue, StoredNamesDifferOnlyForTheAlphanumericRows) {
  EXPECT_EQ(StoredTypeName(15), Cp932Literal("全角英字"));
  EXPECT_EQ(StoredTypeName(16), Cp932Literal("半角英字"));
  // Codes 1 through 14 store exactly the text the box shows.
  for (int32_t code = 1; code <= 14; ++code) EXPECT_EQ(StoredTypeName(code), TypeBoxText(code));
  EXPECT_EQ(CodeOfTypeBoxText(Cp932Literal("全角英数")), 15);
  EXPECT_EQ(CodeOfTypeBoxText(Cp932Literal("半角英数")), 16);
  // The lookup knows only the box wording, so the stored names for 15 and 16 are not read back as
  // box text.
  EXPECT_FALSE(CodeOfTypeBoxText(Cp932Literal("全角英字")).has_value());
  EXPECT_FALSE(CodeOfTypeBoxText(Cp932Literal("半角英字")).has_value());
  EXPECT_TRUE(TypeBoxText(0).empty());
  // Code 0 and code 18, one past the seventeen, have no box text.
  EXPECT_TRUE(TypeBoxText(18).empty());
}

TEST(DataTypeCatalogue, RowTablesHaveTheirSizesAndBytes) {
  EXPECT_EQ(RowTable(DT_HIRAGANA).size(), 16u);
  EXPECT_EQ(RowTable(DT_KATAKANA).size(), 16u);
  EXPECT_EQ(RowTable(DT_HALF_KANA).size(), 16u);
  EXPECT_EQ(RowTable(DT_FULL_ALNUM).size(), 9u);
  EXPECT_EQ(RowTable(DT_HALF_ALNUM).size(), 9u);
  EXPECT_EQ(RowTable(DT_PREFECTURE).size(), 47u);
  EXPECT_TRUE(RowTable(DT_PHONE).empty());
  // Half-width kana are single bytes 0xA1..0xDF.
  for (const auto& row : HalfKanaRows()) {
    for (unsigned char c : row) EXPECT_TRUE(c >= 0xA1 && c <= 0xDF) << row;
  }
  EXPECT_EQ(HalfKanaRows()[8].size(), 3u);    // ﾔﾕﾖ
  // Each voiced half-width kana takes a second byte for its mark, so five characters come to 10
  // bytes.
  EXPECT_EQ(HalfKanaRows()[11].size(), 10u);  // ｶﾞｷﾞｸﾞｹﾞｺﾞ
  EXPECT_EQ(HalfKanaRows()[0].size(), 5u);
  EXPECT_EQ(FullAlnumRows()[0].size(), 20u);
  size_t eightByteNames = 0;
  for (const auto& name : PrefectureNames()) {
    // In code page 932 each prefecture name is three or four double-byte characters, and exactly
    // three of them have four.
    EXPECT_TRUE(name.size() == 6 || name.size() == 8);
    eightByteNames += name.size() == 8;
  }
  EXPECT_EQ(eightByteNames, 3u);
  EXPECT_EQ(PrefectureNames()[9], Cp932Literal("神奈川県"));
  EXPECT_EQ(PowersOfTen[0], 1);
  EXPECT_EQ(PowersOfTen[9], 1000000000);
}

}  // namespace
}  // namespace rowsmith
