// What the writers of people and addresses take for granted about the texts:
// CSV never needs to quote or escape them, and romaji change case by one bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/encoding.h"
#include "tables/name_table.h"
#include "tables/postal_table.h"

namespace rowsmith::tables {
namespace {

// Every text of the names and the postal rows in `encoding`.
std::vector<std::string_view> EveryText(Encoding encoding) {
  std::vector<std::string_view> texts;
  const NameTable& names = Names(encoding);
  for (auto list :
       {names.FamilyNames(), names.GivenNames(Gender::Male), names.GivenNames(Gender::Female)}) {
    for (const NameEntry& name : list) {
      texts.insert(texts.end(),
                   {name.kanji, name.hiragana, name.katakana, name.halfKana, name.romaji});
    }
  }
  const PostalTable& postal = PostalRows(encoding);
  for (size_t i = 0; i < postal.Size(); ++i) {
    const PostalRow row = postal.Row(i);
    texts.insert(texts.end(), {row.city, row.town, row.cityKana, row.townKana, row.cityKanaFull,
                               row.townKanaFull});
  }
  for (int code = 1; code <= kPrefectureCount; ++code) {
    texts.insert(texts.end(), {postal.PrefectureName(code), postal.PrefectureKana(code),
                               postal.PrefectureKanaFull(code)});
  }
  return texts;
}

class TextBytes : public ::testing::TestWithParam<Encoding> {};

// Every output encoding keeps ASCII bytes for ASCII characters, so a text
// without these bytes is never quoted or escaped in a CSV line.
TEST_P(TextBytes, HoldNoCommaQuoteOrLineBreak) {
  const std::vector<std::string_view> texts = EveryText(GetParam());
  EXPECT_GT(texts.size(), 800000u);
  for (std::string_view text : texts) {
    ASSERT_EQ(text.find_first_of(",\"\r\n"), std::string_view::npos) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Encodings, TextBytes,
                         ::testing::Values(Encoding::Cp932, Encoding::Utf8, Encoding::EucJpMs));

TEST(Romaji, AreAsciiLettersOnly) {
  const NameTable& names = Names();
  for (auto list :
       {names.FamilyNames(), names.GivenNames(Gender::Male), names.GivenNames(Gender::Female)}) {
    for (const NameEntry& name : list) {
      EXPECT_TRUE(std::all_of(name.romaji.begin(), name.romaji.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
      })) << name.romaji;
    }
  }
}

}  // namespace
}  // namespace rowsmith::tables
