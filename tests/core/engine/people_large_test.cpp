// A million records of people and addresses at a fixed seed, checked against
// the tables and the C++ libphonenumber: run once in CI, not again under the
// sanitizers (label "large").
#include <gtest/gtest.h>
#include <phonenumbers/geocoding/phonenumber_offline_geocoder.h>
#include <phonenumbers/phonenumberutil.h>
#include <unicode/locid.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine_test_util.h"
#include "model/gen_type.h"
#include "platform/cp932.h"
#include "support/geocoder_places.h"
#include "tables/name_table.h"
#include "tables/postal_table.h"
#include "tables/prefectures.h"

namespace rowsmith {
namespace {

using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberOfflineGeocoder;
using i18n::phonenumbers::PhoneNumberUtil;
using tables::Gender;
using tables::NameEntry;
using testing::ItemWith;

// The million records are written in ten ranges of kChunk records (1..100000, 100001..200000,
// ...); kRecords must be a multiple of kChunk, or the last range runs past kRecords and the count
// check at the end fails.
constexpr int64_t kRecords = 1000000;
constexpr int64_t kChunk = 100000;
// 2024-03-05, the day of testing::kMarch5th2024, as a number for ages.
constexpr int kToday = 20240305;

// Person items of group 1, then its address items.
enum Column {
  // The order of these columns is the order of the items in LargeItems. Item number i+1 is read as
  // column i of every record, and kColumns sizes both the item array and the expected field count.
  kFullName,
  kHiragana,
  kKatakana,
  kHalfKana,
  kRomaji,
  kGender,
  kBirthDate,
  kAge,
  kMail,
  kMobile,
  kPostalCode,
  kPrefecture,
  kCity,
  kTown,
  kAddress,
  kAddressKana,
  kLandline,
  kColumns
};

// Every item stays in group 1, so all seventeen columns describe one person and one postal row.
// Birth date and age carry the same max_age, because two age ranges in one group are refused.
// unique=1 on the mail lets the test demand that no address repeats.
ItemTable LargeItems() {
  const std::pair<int32_t, const char*> items[kColumns] = {{DT_FULL_NAME, ""},
                                                           {DT_NAME_HIRAGANA, ""},
                                                           {DT_NAME_KATAKANA, ""},
                                                           {DT_NAME_HALF_KANA, ""},
                                                           {DT_NAME_ROMAJI, ""},
                                                           {DT_GENDER, ""},
                                                           {DT_BIRTH_DATE, "max_age=120"},
                                                           {DT_AGE, "max_age=120"},
                                                           {DT_MAIL_ADDRESS, "unique=1"},
                                                           {DT_MOBILE, ""},
                                                           {DT_REAL_POSTAL_CODE, ""},
                                                           {DT_ADDRESS_PREFECTURE, ""},
                                                           {DT_CITY, ""},
                                                           {DT_TOWN, ""},
                                                           {DT_ADDRESS, ""},
                                                           {DT_ADDRESS_KANA, ""},
                                                           {DT_LANDLINE, ""}};
  ItemTable table;
  for (int32_t i = 0; i < kColumns; ++i)
    table.Add(ItemWith(i + 1, items[i].first, items[i].second));
  return table;
}

// Returns every piece, empty ones included, as views into `text`: "a,,b" gives "a", "", "b", and a
// trailing separator gives a last empty piece. When no separator is left, `end` is npos and substr
// clamps to the rest. The views are only valid while `text` lives.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (size_t at = 0;;) {
    const size_t end = text.find(separator, at);
    parts.push_back(text.substr(at, end - at));
    if (end == std::string_view::npos) return parts;
    at = end + 1;
  }
}

// Ends every part with a tab, the last one too: {"a", "b"} gives "a\tb\t". Tables builds its keys
// with Joined and the test builds its lookups with Joined, so the two match byte for byte.
std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string joined;
  for (std::string_view part : parts) (joined += part) += '\t';
  return joined;
}

// The value at which a chi-square of `df` degrees of freedom is exceeded with
// probability 0.001 (Wilson and Hilferty's approximation).
double ChiSquareLimit(int df) {
  // Wilson–Hilferty takes (X/df)^(1/3) as normal with mean 1 - k and variance k; 3.0902 is the
  // normal quantile exceeded with probability 0.001. Example: df = 10 gives k = 0.0222 and 10 *
  // 1.4383^3 ≈ 29.8. df must be positive.
  const double k = 2.0 / (9.0 * df);
  return df * std::pow(1 - k + 3.0902 * std::sqrt(k), 3);
}

// What the tables hold, as the records must show it (code page 932).
class Tables {
 public:
  // Holds all data as code page 932 bytes, so records written with the default output encoding can
  // be looked up without conversion. Name keys go into sets by list, postal rows into one set, row
  // counts by prefecture code, and names map to codes.
  Tables() {
    const tables::NameTable& names = tables::Names();
    for (const NameEntry& name : names.FamilyNames()) family_.insert(Key(name));
    for (Gender gender : {Gender::Male, Gender::Female}) {
      for (const NameEntry& name : names.GivenNames(gender))
        given_[Index(gender)].insert(Key(name));
    }
    const tables::PostalTable& postal = tables::PostalRows();
    for (size_t i = 0; i < postal.Size(); ++i) {
      const tables::PostalRow row = postal.Row(i);
      // The key is code, prefecture, city and town, each followed by a tab, then the full kana
      // readings of prefecture, city and town run together. The test builds the same shape from a
      // record's postal code, prefecture, city and town columns plus its address kana column.
      rows_.insert(Joined({testing::PostalCodeText(row.code), postal.PrefectureName(row.prefecture),
                           row.city, row.town}) +
                   std::string(postal.PrefectureKanaFull(row.prefecture)) +
                   std::string(row.cityKanaFull) + std::string(row.townKanaFull));
      // Indexed by the row's prefecture code, taken to lie in 1..kPrefectureCount; slot 0 stays at
      // zero.
      ++rowsOf_[row.prefecture];
    }
    // Codes run from 1, so a name not found here gives 0 in PrefectureCode, and the test requires
    // that no record lands there.
    for (int code = 1; code <= tables::kPrefectureCount; ++code) {
      prefectures_[std::string(postal.PrefectureName(code))] = code;
    }
  }

  // Fields go in table order, kanji to romaji. A record's romaji puts the given name first, so the
  // test passes the second romaji word for a family name and the first for a given name.
  static std::string Key(const NameEntry& name) {
    return Joined({name.kanji, name.hiragana, name.katakana, name.halfKana, name.romaji});
  }
  // Male goes to 0, every other value to 1.
  static size_t Index(Gender gender) { return gender == Gender::Male ? 0 : 1; }

  bool IsFamily(const std::string& key) const { return family_.count(key) != 0; }
  bool IsGiven(Gender gender, const std::string& key) const {
    return given_[Index(gender)].count(key) != 0;
  }
  bool IsRow(const std::string& key) const { return rows_.count(key) != 0; }
  int PrefectureCode(std::string_view name) const {
    const auto found = prefectures_.find(std::string(name));
    return found == prefectures_.end() ? 0 : found->second;
  }
  // The prefecture's share of all postal rows. The test multiplies it by kRecords to get the
  // expected count for the chi-square sum.
  double RowShare(int prefecture) const {
    return static_cast<double>(rowsOf_[static_cast<size_t>(prefecture)]) /
           static_cast<double>(tables::PostalRows().Size());
  }

 private:
  std::unordered_set<std::string> family_;
  // One set per gender, indexed by Index.
  std::array<std::unordered_set<std::string>, 2> given_;
  std::unordered_set<std::string> rows_;
  // Zero-initialised; index 0 is never counted.
  std::array<int64_t, tables::kPrefectureCount + 1> rowsOf_{};
  std::map<std::string, int> prefectures_;
};

// libphonenumber's view of a Japanese number written as `text`. Its type is
// UNKNOWN for a number IsValidNumber refuses (both ask the same patterns), so
// the type alone says both.
struct PhoneCheck {
  // Stays UNKNOWN when parsing fails, so an unparseable number fails the MOBILE and FIXED_LINE
  // assertions too.
  PhoneNumberUtil::PhoneNumberType type = PhoneNumberUtil::UNKNOWN;
  std::string national;  // formatted as libphonenumber formats it at home: 03-1234-5678
  std::string place;     // the geocoder's, in Japanese
};

// Builds the library's singleton reference, one offline geocoder and the Japanese locale once,
// then reuses them for two numbers in each of the million records.
class Phones {
 public:
  PhoneCheck Check(std::string_view text) const {
    PhoneCheck check;
    PhoneNumber number;
    // With "JP" as the default region, a number written nationally with a leading 0 is read as
    // Japanese.
    if (util_.Parse(std::string(text), "JP", &number) != PhoneNumberUtil::NO_PARSING_ERROR) {
      return check;
    }
    check.type = util_.GetNumberType(number);
    // The test compares this with the text written, so the generator's hyphens must fall where
    // libphonenumber places them.
    util_.Format(number, PhoneNumberUtil::NATIONAL, &check.national);
    // The test treats the country name alone ("日本") as no place found.
    check.place = geocoder_.GetDescriptionForNumber(number, japanese_);
    return check;
  }

 private:
  const PhoneNumberUtil& util_ = *PhoneNumberUtil::GetInstance();
  PhoneNumberOfflineGeocoder geocoder_;
  const icu::Locale japanese_{"ja"};
};

// Lowercases ASCII byte by byte. The cast to unsigned char keeps std::tolower defined for bytes
// above 127.
std::string Lower(std::string_view letters) {
  std::string text(letters);
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Reads "YYYY/MM/DD" (any one-character separators at offsets 4 and 7) as a number: "1990/07/15"
// gives 19900715.
int DateNumber(std::string_view date) {
  return std::stoi(std::string(date.substr(0, 4)) + std::string(date.substr(5, 2)) +
                   std::string(date.substr(8, 2)));
}

TEST(PeopleLarge, AMillionRecordsHangTogether) {
  const Tables tables;
  const Phones phones;
  // Maps each geocoder description to the prefecture codes it may stand for. An empty map would
  // fail every geocoded landline, so the path is reported at once.
  const std::map<std::string, std::set<int>> places =
      testing::ReadGeocoderPlaces(ROWSMITH_GEOCODER_PLACES);
  ASSERT_FALSE(places.empty()) << ROWSMITH_GEOCODER_PLACES;
  const ItemTable items = LargeItems();
  // Converted to code page 932 so it can be searched for in the written bytes; it takes two bytes,
  // hence the +2 past it below.
  const std::string fullWidthSpace = Cp932Literal("　");
  const std::string male = Cp932Literal("男");
  const std::regex mail(
      R"(([a-z]+)\.([a-z]+)([0-9]+)@(example\.com|example\.net|example\.org|example\.jp|example\.co\.jp|example\.ne\.jp))");
  // Reserved for the full million so the set does not rehash as it grows.
  std::unordered_set<std::string> mails;
  mails.reserve(kRecords);
  // Slot 0 collects records whose prefecture name is unknown.
  std::array<int64_t, tables::kPrefectureCount + 1> byPrefecture{};
  int64_t males = 0, geocoded = 0;
  int64_t record = 0;
  for (int64_t first = 1; first <= kRecords; first += kChunk) {
    // No output options are given, so each chunk comes out in code page 932, the encoding Tables
    // keeps.
    const std::string chunk =
        testing::WriteRangeToString(GEN_CSV_BARE, first, first + kChunk - 1, kColumns, items);
    for (std::string_view line : Split(chunk, '\n')) {
      // Skips the empty piece that follows the chunk's final newline.
      if (line.empty()) continue;
      ++record;
      // Each line ends in "\r\n"; splitting at '\n' leaves the '\r', which is dropped before
      // splitting at commas.
      const std::vector<std::string_view> v = Split(line.substr(0, line.size() - 1), ',');
      ASSERT_EQ(v.size(), static_cast<size_t>(kColumns)) << record;
      // Converted to UTF-8, losing what cannot convert, so a failure message shows readable text.
      SCOPED_TRACE("record " + std::to_string(record) + ": " + Cp932ToUtf8Lossy(line));

      // One person: the readings and the romaji of one family and one given name.
      const std::string name(v[kFullName]);
      const size_t space = name.find(fullWidthSpace);
      ASSERT_NE(space, std::string::npos);
      const std::string family = name.substr(0, space), given = name.substr(space + 2);
      const std::string hiragana(v[kHiragana]), katakana(v[kKatakana]);
      const size_t h = hiragana.find(fullWidthSpace), k = katakana.find(fullWidthSpace);
      const auto halfKana = Split(v[kHalfKana], ' ');
      const auto romaji = Split(v[kRomaji], ' ');
      ASSERT_TRUE(h != std::string::npos && k != std::string::npos && halfKana.size() == 2 &&
                  romaji.size() == 2);
      // The family half of every reading plus the second romaji word must form one family-name
      // entry.
      ASSERT_TRUE(tables.IsFamily(
          Joined({family, hiragana.substr(0, h), katakana.substr(0, k), halfKana[0], romaji[1]})));
      // Any text other than 男 is taken as female; a wrong gender then fails the given-name lookup
      // for that list.
      const Gender gender = v[kGender] == male ? Gender::Male : Gender::Female;
      males += gender == Gender::Male;
      ASSERT_TRUE(tables.IsGiven(gender, Joined({given, hiragana.substr(h + 2),
                                                 katakana.substr(k + 2), halfKana[1], romaji[0]})));

      // The age goes with the birth date at the run's moment.
      const int age = (kToday - DateNumber(v[kBirthDate])) / 10000;
      ASSERT_EQ(std::to_string(age), v[kAge]);
      // No min_age is set, yet the test requires at least 18.
      ASSERT_TRUE(age >= 18 && age <= 120);

      // The e-mail address is the person's, unique, on a domain for examples.
      const std::string address(v[kMail]);
      std::smatch parts;
      ASSERT_TRUE(std::regex_match(address, parts, mail)) << address;
      ASSERT_EQ(parts[1], Lower(romaji[0]));
      ASSERT_EQ(parts[2], Lower(romaji[1]));
      // The number has as many digits as the record number, e.g. four for record 4821; uniqueness
      // rests on that number.
      ASSERT_EQ(parts[3].length(), std::to_string(record).size());
      // insert returns false for an address already seen.
      ASSERT_TRUE(mails.insert(address).second) << address;

      // One postal row, its reading, and the address built on it.
      ASSERT_TRUE(tables.IsRow(Joined({v[kPostalCode], v[kPrefecture], v[kCity], v[kTown]}) +
                               std::string(v[kAddressKana])));
      const std::string place =
          std::string(v[kPrefecture]) + std::string(v[kCity]) + std::string(v[kTown]);
      ASSERT_TRUE(v[kAddress].starts_with(place));
      // Returns 0 for an unknown name, which is counted and must stay zero.
      const int prefecture = tables.PrefectureCode(v[kPrefecture]);
      ++byPrefecture[static_cast<size_t>(prefecture)];

      // Numbers of Japan's plan, as libphonenumber writes them; the landline of
      // the address's prefecture wherever the geocoder knows its place.
      const PhoneCheck mobile = phones.Check(v[kMobile]);
      ASSERT_EQ(mobile.type, PhoneNumberUtil::MOBILE) << v[kMobile];
      ASSERT_EQ(mobile.national, v[kMobile]);
      const PhoneCheck landline = phones.Check(v[kLandline]);
      ASSERT_EQ(landline.type, PhoneNumberUtil::FIXED_LINE) << v[kLandline];
      ASSERT_EQ(landline.national, v[kLandline]);
      // Only a number the geocoder places below country level is checked. Its description must be
      // in the places file and must list the address's prefecture.
      if (landline.place != "日本") {
        ++geocoded;
        const auto known = places.find(landline.place);
        ASSERT_NE(known, places.end()) << landline.place;
        ASSERT_TRUE(known->second.count(prefecture)) << v[kLandline] << " " << landline.place;
      }
    }
  }
  ASSERT_EQ(record, kRecords);
  // More than half of the landlines must be placed below country level.
  EXPECT_GT(geocoded, kRecords / 2);
  // Both genders, half and half within five standard deviations (500 each).
  EXPECT_NEAR(static_cast<double>(males), kRecords / 2.0, 2500.0);
  // Prefectures in proportion to their postal rows.
  double chiSquare = 0;
  // Pearson's sum over the prefectures, with kPrefectureCount - 1 degrees of freedom, since the
  // counts must add up to kRecords.
  for (int code = 1; code <= tables::kPrefectureCount; ++code) {
    const double expected = static_cast<double>(kRecords) * tables.RowShare(code);
    const double seen = static_cast<double>(byPrefecture[static_cast<size_t>(code)]);
    chiSquare += (seen - expected) * (seen - expected) / expected;
  }
  EXPECT_EQ(byPrefecture[0], 0);
  EXPECT_LT(chiSquare, ChiSquareLimit(tables::kPrefectureCount - 1));
}

}  // namespace
}  // namespace rowsmith
