/*
 * Checks the built-in postal table from PostalRows: its row count, known rows with their kanji and
 * kana readings, one code shared by two rows, prefecture lookups by number, and that every row is
 * filled in. The rows hold code page 932 bytes, so expected texts are written as UTF-8 literals
 * and passed through Cp932Literal before comparing. RowStmt access goes by index only, so the
 * tests find rows by code with a linear scan through RowsWithCode.
 */
#include "tables/postal_table.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/cp932.h"

namespace rowsmith::tables {
namespace {

// Scans all Size() rows and keeps those whose code matches, in table order. An absent code gives
// an empty vector. ACodeOfTwoPlacesIsTwoRows relies on this order when it reads rows[0] and
// rows[1].
std::vector<PostalRow> RowsWithCode(const PostalTable& table, uint32_t code) {
  std::vector<PostalRow> rows;
  for (size_t i = 0; i < table.Size(); ++i) {
    if (table.Row(i).code == code) rows.push_back(table.Row(i));
  }
  return rows;
}

TEST(PostalTable, HoldsEveryRowOfTheSource) {
  // Japan Post's rows less the large-business ones; a rebuild that loses rows shows here.
  EXPECT_EQ(PostalRows().Size(), 124495u);
}

// Each case expects exactly one row for its code, with the prefecture number and all six texts as
// written here.
TEST(PostalTable, KnownRowsWithTheirReadings) {
  struct Case {
    uint32_t code;
    int prefecture;
    const char *city, *town, *cityKana, *townKana, *cityKanaFull, *townKanaFull;
  };
  const Case cases[] = {
      {1000001, 13, "千代田区", "千代田", "ﾁﾖﾀﾞｸ", "ﾁﾖﾀﾞ", "チヨダク", "チヨダ"},
      // A floor of a building is a town of its own, digits in its readings too.
      {1006001, 13, "千代田区", "霞が関霞が関ビル１階", "ﾁﾖﾀﾞｸ", "ｶｽﾐｶﾞｾｷｶｽﾐｶﾞｾｷﾋﾞﾙ1ｶｲ", "チヨダク",
       "カスミガセキカスミガセキビル１カイ"},
      // 「以下に掲載がない場合」 and Japan Post's other notes leave the town empty.
      {1000000, 13, "千代田区", "", "ﾁﾖﾀﾞｸ", "", "チヨダク", ""},
      {4090211, 19, "北都留郡小菅村", "", "ｷﾀﾂﾙｸﾞﾝｺｽｹﾞﾑﾗ", "", "キタツルグンコスゲムラ", ""},
  };
  const PostalTable& table = PostalRows();
  for (const Case& c : cases) {
    // Every failure in this pass of the loop is tagged with the case's code. Without it, a failure
    // would not say which case it came from.
    SCOPED_TRACE(c.code);
    std::vector<PostalRow> rows = RowsWithCode(table, c.code);
    // ASSERT rather than EXPECT, because rows[0] below must exist. A missing or repeated code ends
    // the whole test here, and later cases do not run.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].prefecture, c.prefecture);
    EXPECT_EQ(rows[0].city, Cp932Literal(c.city));
    EXPECT_EQ(rows[0].town, Cp932Literal(c.town));
    EXPECT_EQ(rows[0].cityKana, Cp932Literal(c.cityKana));
    EXPECT_EQ(rows[0].townKana, Cp932Literal(c.townKana));
    EXPECT_EQ(rows[0].cityKanaFull, Cp932Literal(c.cityKanaFull));
    EXPECT_EQ(rows[0].townKanaFull, Cp932Literal(c.townKanaFull));
  }
}

// The expected values are raw bytes rather than Cp932Literal results, so a conversion that is
// wrong in both places cannot hide here.
TEST(PostalTable, RowBytesAreCodePage932) {
  // .at(0) throws if the code is absent, instead of reading past the end of an empty vector.
  PostalRow row = RowsWithCode(PostalRows(), 1000001).at(0);
  EXPECT_EQ(row.city, "\x90\xE7\x91\xE3\x93\x63\x8B\xE6");  // 千代田区
  EXPECT_EQ(row.cityKana, "\xC1\xD6\xC0\xDE\xB8");          // ﾁﾖﾀﾞｸ
  EXPECT_EQ(row.cityKanaFull, "\x83`\x83\x88\x83_\x83N");   // チヨダク
}

// Both rows carry one code, and their order follows the table: prefecture 23 first, then 24.
TEST(PostalTable, ACodeOfTwoPlacesIsTwoRows) {
  std::vector<PostalRow> rows = RowsWithCode(PostalRows(), 4980000);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].prefecture, 23);  // 愛知県
  EXPECT_EQ(rows[0].city, Cp932Literal("弥富市"));
  EXPECT_EQ(rows[1].prefecture, 24);  // 三重県
  EXPECT_EQ(rows[1].city, Cp932Literal("桑名郡木曽岬町"));
  EXPECT_TRUE(rows[0].town.empty() && rows[1].town.empty());
}

TEST(PostalTable, PrefecturesByJisCode) {
  const PostalTable& table = PostalRows();
  struct Case {
    int code;
    const char *name, *kana, *kanaFull;
  };
  for (const Case& c :
       {Case{1, "北海道", "ﾎｯｶｲﾄﾞｳ", "ホッカイドウ"}, Case{13, "東京都", "ﾄｳｷｮｳﾄ", "トウキョウト"},
        Case{47, "沖縄県", "ｵｷﾅﾜｹﾝ", "オキナワケン"}}) {
    EXPECT_EQ(table.PrefectureName(c.code), Cp932Literal(c.name)) << c.code;
    EXPECT_EQ(table.PrefectureKana(c.code), Cp932Literal(c.kana)) << c.code;
    EXPECT_EQ(table.PrefectureKanaFull(c.code), Cp932Literal(c.kanaFull)) << c.code;
  }
  // A number outside 1..kPrefectureCount gives an empty text rather than failing. The values
  // checked are zero, one past the last prefecture, and a negative.
  for (int outside : {0, 48, -1}) EXPECT_TRUE(table.PrefectureName(outside).empty()) << outside;
}

TEST(PostalTable, EveryRowIsWhole) {
  const PostalTable& table = PostalRows();
  // One slot more than kPrefectureCount, so that the 1-based prefecture number indexes the vector
  // directly. Slot 0 stays unused.
  std::vector<size_t> rowsPerPrefecture(kPrefectureCount + 1);
  size_t townsWithReading = 0;
  for (size_t i = 0; i < table.Size(); ++i) {
    PostalRow row = table.Row(i);
    // Any code below 10000000 has at most seven decimal digits.
    ASSERT_LT(row.code, 10000000u) << i;
    // This check stops at the first bad row. It also keeps the index on the next lines inside the
    // vector.
    ASSERT_TRUE(row.prefecture >= 1 && row.prefecture <= kPrefectureCount) << i;
    ASSERT_FALSE(row.city.empty() || row.cityKana.empty() || row.cityKanaFull.empty()) << i;
    ++rowsPerPrefecture[row.prefecture];
    if (!row.townKana.empty()) ++townsWithReading;
  }
  for (int code = 1; code <= kPrefectureCount; ++code) EXPECT_GT(rowsPerPrefecture[code], 0u);
  // Rows whose townKana is empty, such as the note rows with no town, are left out of this count.
  EXPECT_EQ(townsWithReading, 122558u);
}

}  // namespace
}  // namespace rowsmith::tables
