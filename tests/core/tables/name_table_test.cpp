/*
 * Checks the name table: the size of each list, known entries with all their readings, that given
 * names sit only in the list of their gender, and that no entry has an empty text. Tests write
 * names in UTF-8, and Find converts them with Cp932Literal because the table holds code page 932.
 */
#include "tables/name_table.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/cp932.h"

namespace rowsmith::tables {
namespace {

// The first entry of `names` written `kanji` (UTF-8 here, code page 932 in the table).
const NameEntry* Find(std::span<const NameEntry> names, std::string_view kanji) {
  // Converted once, then compared byte for byte with each entry's kanji in a linear scan.
  std::string wanted = Cp932Literal(kanji);
  auto found = std::find_if(names.begin(), names.end(),
                            [&](const NameEntry& entry) { return entry.kanji == wanted; });
  return found == names.end() ? nullptr : &*found;
}

TEST(NameTable, HoldsEveryNameOfTheSource) {
  const NameTable& names = Names();
  // Exact counts, so an entry added to or lost from any list fails here.
  EXPECT_EQ(names.FamilyNames().size(), 500u);
  EXPECT_EQ(names.GivenNames(Gender::Male).size(), 2537u);
  EXPECT_EQ(names.GivenNames(Gender::Female).size(), 10702u);
}

TEST(NameTable, KnownNamesWithTheirReadings) {
  struct Case {
    const char* list;
    std::span<const NameEntry> names;
    const char *kanji, *hiragana, *katakana, *halfKana, *romaji;
  };
  const NameTable& names = Names();
  const Case cases[] = {
      {"family", names.FamilyNames(), "斎藤", "さいとう", "サイトウ", "ｻｲﾄｳ", "Saitou"},
      {"male", names.GivenNames(Gender::Male), "一郎", "いちろう", "イチロウ", "ｲﾁﾛｳ", "Ichirou"},
      {"male", names.GivenNames(Gender::Male), "大輔", "だいすけ", "ダイスケ", "ﾀﾞｲｽｹ", "Daisuke"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.list) + " " + c.romaji);
    const NameEntry* entry = Find(c.names, c.kanji);
    // Only the kanji is searched; the readings are then checked on the entry found.
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->hiragana, Cp932Literal(c.hiragana));
    EXPECT_EQ(entry->katakana, Cp932Literal(c.katakana));
    EXPECT_EQ(entry->halfKana, Cp932Literal(c.halfKana));
    EXPECT_EQ(entry->romaji, c.romaji);
  }
  // Half-width readings keep the voiced mark as a byte of its own: ﾀ ﾞ ｲ ｽ ｹ.
  EXPECT_EQ(Find(names.GivenNames(Gender::Male), "大輔")->halfKana, "\xC0\xDE\xB2\xBD\xB9");
}

TEST(NameTable, GivenNamesKeepTheirGender) {
  const NameTable& names = Names();
  // Each name is looked for in both gender lists, and 太郎 in the family list too, so a name filed
  // in the wrong list is caught.
  EXPECT_NE(Find(names.GivenNames(Gender::Male), "太郎"), nullptr);
  EXPECT_EQ(Find(names.GivenNames(Gender::Female), "太郎"), nullptr);
  EXPECT_NE(Find(names.GivenNames(Gender::Female), "美咲"), nullptr);
  EXPECT_EQ(Find(names.GivenNames(Gender::Male), "美咲"), nullptr);
  EXPECT_EQ(Find(names.FamilyNames(), "太郎"), nullptr);
}

TEST(NameTable, EveryEntryHasAllItsTexts) {
  const NameTable& names = Names();
  for (auto list :
       {names.FamilyNames(), names.GivenNames(Gender::Male), names.GivenNames(Gender::Female)}) {
    for (const NameEntry& entry : list) {
      EXPECT_FALSE(entry.kanji.empty() || entry.hiragana.empty() || entry.katakana.empty() ||
                   entry.halfKana.empty() || entry.romaji.empty())
          << entry.romaji;
      // Romaji must be printable ASCII without spaces: above 0x20 drops space and control bytes,
      // below 0x7F drops DEL, and a byte of 0x80 or more fails one of the two tests whether char
      // is signed or not.
      EXPECT_TRUE(std::all_of(entry.romaji.begin(), entry.romaji.end(), [](char c) {
        return c > 0x20 && c < 0x7F;
      })) << entry.romaji;
    }
  }
}

}  // namespace
}  // namespace rowsmith::tables
