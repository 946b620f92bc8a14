// The build's part of the tables: a TSV file made into an image and read back by its table,
// and the faults of a file that stop the build.
#include "tables/table_makers.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tables/name_table.h"
#include "tables/postal_table.h"
#include "tables/table_image.h"
#include "tables/text_pool.h"

namespace rowsmith::tables {
namespace {

// The 47 prefecture lines a postal file starts with, each prefecture's texts named by its code.
std::string PrefectureLines() {
  // Writes one "P" line for each code from 1 to kPrefectureCount, with the placeholder texts
  // pref<n>, kana<n> and full<n>. A lookup can then be checked against its own code, e.g. code 13
  // gives "pref13".
  std::string lines;
  for (int code = 1; code <= kPrefectureCount; ++code) {
    const std::string n = std::to_string(code);
    lines += "P\t" + n + "\tpref" + n + "\tkana" + n + "\tfull" + n + "\n";
  }
  return lines;
}

// NamesImage takes lines of kind, kanji, hiragana, katakana, half-width kana and romaji.
// NameTable::OfImage reads the image back. Given names are split by gender and keep their file
// order, so the two female lines come back as [0] 花子 and [1] 優.
TEST(TableImages, NamesReadBackAsTheFileHasThem) {
  const std::string image = NamesImage(
      "family\t山田\tやまだ\tヤマダ\tﾔﾏﾀﾞ\tYamada\n"
      "male\t太郎\tたろう\tタロウ\tﾀﾛｳ\tTarou\n"
      "female\t花子\tはなこ\tハナコ\tﾊﾅｺ\tHanako\n"
      "female\t優\tゆう\tユウ\tﾕｳ\tYuu\n");
  const NameTable table = NameTable::OfImage(image);
  ASSERT_EQ(table.FamilyNames().size(), 1u);
  ASSERT_EQ(table.GivenNames(Gender::Male).size(), 1u);
  ASSERT_EQ(table.GivenNames(Gender::Female).size(), 2u);
  const NameEntry& family = table.FamilyNames()[0];
  EXPECT_EQ(family.kanji, "山田");
  EXPECT_EQ(family.hiragana, "やまだ");
  EXPECT_EQ(family.katakana, "ヤマダ");
  EXPECT_EQ(family.halfKana, "ﾔﾏﾀﾞ");
  EXPECT_EQ(family.romaji, "Yamada");
  EXPECT_EQ(table.GivenNames(Gender::Male)[0].kanji, "太郎");
  EXPECT_EQ(table.GivenNames(Gender::Female)[1].romaji, "Yuu");
  // The last text can be read kReadableAfter bytes past its end, as the writers do.
  const std::string_view last = table.GivenNames(Gender::Female)[1].romaji;
  // Reads kReadableAfter bytes past the end of the last text in the image and expects them all to
  // be zero bytes.
  EXPECT_EQ(std::string_view(last.data() + last.size(), TextPool::kReadableAfter),
            std::string(TextPool::kReadableAfter, '\0'));
}

TEST(TableImages, PostalRowsReadBackWithTheirCityAndPrefecture) {
  // The fourth field of an R line picks a city by its position among the C lines, counting from 0.
  // The third row names city 0, 千代田区, even though it comes after the 弥富市 line. An R line before
  // any C line is refused in AFaultyFileStopsTheBuild.
  const std::string image = PostalImage(PrefectureLines() +
                                        "C\t千代田区\tﾁﾖﾀﾞｸ\tチヨダク\n"
                                        "R\t1000001\t13\t0\t千代田\tﾁﾖﾀﾞ\tチヨダ\n"
                                        "C\t弥富市\tﾔﾄﾐｼ\tヤトミシ\n"
                                        "R\t4980000\t23\t1\t\t\t\n"
                                        "R\t1000005\t13\t0\t丸の内\tﾏﾙﾉｳﾁ\tマルノウチ\n");
  const PostalTable table = PostalTable::OfImage(image);
  // Only R lines become rows, in file order. P and C lines feed the lookups and are not counted.
  ASSERT_EQ(table.Size(), 3u);
  const PostalRow first = table.Row(0);
  EXPECT_EQ(first.code, 1000001u);
  EXPECT_EQ(first.prefecture, 13);
  EXPECT_EQ(first.city, "千代田区");
  EXPECT_EQ(first.cityKana, "ﾁﾖﾀﾞｸ");
  EXPECT_EQ(first.cityKanaFull, "チヨダク");
  EXPECT_EQ(first.town, "千代田");
  EXPECT_EQ(first.townKana, "ﾁﾖﾀﾞ");
  EXPECT_EQ(first.townKanaFull, "チヨダ");
  const PostalRow second = table.Row(1);
  EXPECT_EQ(second.city, "弥富市");
  EXPECT_TRUE(second.town.empty() && second.townKana.empty() && second.townKanaFull.empty());
  EXPECT_EQ(table.Row(2).city, "千代田区");
  EXPECT_EQ(table.Row(2).town, "丸の内");
  EXPECT_EQ(table.PrefectureName(13), "pref13");
  EXPECT_EQ(table.PrefectureKana(47), "kana47");
  EXPECT_EQ(table.PrefectureKanaFull(1), "full1");
}

TEST(TableImages, AFaultyFileStopsTheBuild) {
  const std::string family = "family\t山田\tやまだ\tヤマダ\tﾔﾏﾀﾞ\tYamada\n";
  const std::string male = "male\t太郎\tたろう\tタロウ\tﾀﾛｳ\tTarou\n";
  struct Case {
    const char* what;
    // The builder for the file's kind. Each builder takes the TSV text and returns the image, or
    // throws std::runtime_error on a fault.
    std::string (*make)(std::string_view);
    std::string tsv;
  };
  const Case cases[] = {
      {"a name with a text missing", NamesImage, "family\t山田\tやまだ\tヤマダ\tYamada\n"},
      {"family names after given names", NamesImage, male + family},
      {"a kind of name not known", NamesImage, "pet\tポチ\tぽち\tポチ\tﾎﾟﾁ\tPochi\n"},
      {"a last line without its end", NamesImage, family.substr(0, family.size() - 1)},
      {"prefectures missing", PostalImage, "P\t1\t北海道\tﾎｯｶｲﾄﾞｳ\tホッカイドウ\n"},
      {"prefectures out of order", PostalImage, "P\t2\t青森県\tｱｵﾓﾘｹﾝ\tアオモリケン\n"},
      {"a row without its city", PostalImage,
       PrefectureLines() + "R\t1000001\t13\t0\t千代田\tﾁﾖﾀﾞ\tチヨダ\n"},
      {"a row of prefecture 48", PostalImage,
       PrefectureLines() + "C\t千代田区\tﾁﾖﾀﾞｸ\tチヨダク\nR\t1000001\t48\t0\t\t\t\n"},
      {"a code that is not a number", PostalImage,
       PrefectureLines() + "C\t千代田区\tﾁﾖﾀﾞｸ\tチヨダク\nR\t100-0001\t13\t0\t\t\t\n"},
      {"a line of no known kind", PostalImage, PrefectureLines() + "X\t1\t2\t3\n"},
      {"an area code of one digit", LandlineImage, "1\t0112\t1\n"},
      {"prefectures out of order", LandlineImage, "2\t0172\t4\n1\t0112\t3\n"},
      {"a line of other fields", LandlineImage, "1\t0112\n"},
  };
  // EXPECT_THROW rather than ASSERT, so every case is tried. Each failure names its case through
  // c.what.
  for (const Case& c : cases) {
    EXPECT_THROW(c.make(c.tsv), std::runtime_error) << c.what;
  }
}

TEST(TableImages, AnImageOfAnotherFormatIsRefused) {
  const std::string names = NamesImage("family\t山田\tやまだ\tヤマダ\tﾔﾏﾀﾞ\tYamada\n");
  EXPECT_NO_THROW(NameTable::OfImage(names));
  std::string otherFormat = names;
  // Overwrites the byte at index kImageMagic.size() - 1 with '0'. OfImage must then refuse the
  // image as being of another format.
  otherFormat[kImageMagic.size() - 1] = '0';
  EXPECT_THROW(NameTable::OfImage(otherFormat), std::runtime_error);
  // An image cut in half must throw, not be read past its end.
  EXPECT_THROW(NameTable::OfImage(names.substr(0, names.size() / 2)), std::runtime_error);
  // A postal image read as names: its sections hold other counts.
  EXPECT_THROW(NameTable::OfImage(PostalImage(PrefectureLines())), std::runtime_error);
}

}  // namespace
}  // namespace rowsmith::tables
