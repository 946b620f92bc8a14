// The person and address types: items of a group name one person and one
// postal row, every parameter's forms, birth dates and ages around the leap
// day, e-mail addresses, blanks and widths, and the output encodings.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/record_preview.h"
#include "engine/run_checks.h"
#include "engine_test_util.h"
#include "platform/civil_calendar.h"
#include "platform/cp932.h"
#include "platform/encoding.h"
#include "tables/name_table.h"
#include "tables/postal_table.h"

namespace rowsmith {
namespace {

using tables::Gender;
using tables::NameEntry;
using testing::ItemWith;
using testing::Table;

// The block size passed to every writer below.
constexpr size_t kBlock = BlockBuffer::kBlockBytes;

using Record = std::vector<std::string>;

// Copies each piece. It steps past the whole separator, so multi-byte ones such as "\r\n" or the
// full-width space work; pieces are kept when empty.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  for (size_t at = 0;;) {
    const size_t end = text.find(separator, at);
    parts.emplace_back(text.substr(at, end - at));
    if (end == std::string_view::npos) return parts;
    at = end + separator.size();
  }
}

// Records 1..count of `items` (numbered 1..N) as CSV without quotes, split
// into their values (no value holds a comma), in UTF-8.
std::vector<Record> Records(const ItemTable& items, int64_t count,
                            int64_t now = testing::kMarch5th2024) {
  // UTF-8 output lets the tests compare against the UTF-8 literals in this source. Records are
  // split at "\r\n" and at commas, and `now` fixes the clock that ages are counted from.
  OutputOptions options;
  options.encoding = Encoding::Utf8;
  const std::string file = testing::WriteRangeToString(GEN_CSV_BARE, 1, count, items.Count(), items,
                                                       kBlock, options, now);
  std::vector<Record> records;
  // The empty piece after the last "\r\n" is skipped, so only records are counted.
  for (const std::string& line : Split(file, "\r\n")) {
    if (!line.empty()) records.push_back(Split(line, ","));
  }
  EXPECT_EQ(records.size(), static_cast<size_t>(count));
  return records;
}

std::string Utf8(std::string_view cp932) {
  // A table text that fails to convert becomes "?", so its key simply fails to match.
  return Cp932ToUtf8(cp932).value_or("?");
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // The next search starts after the inserted text, so a `to` that contains `from` is not replaced
  // again: "a-b-c" with "-" to "" gives "abc".
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string Lower(const std::string& letters) {
  std::string text = letters;
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string Upper(const std::string& letters) {
  std::string text = letters;
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// ---------------------------------------------------------------- one person

// Every name entry of the table as "kanji hiragana katakana halfkana romaji"
// (UTF-8), by list.
std::set<std::string> EntriesOf(std::span<const NameEntry> names) {
  // Parts are joined with ASCII spaces, in the same order the test assembles from a record.
  std::set<std::string> entries;
  for (const NameEntry& name : names) {
    entries.insert(Utf8(name.kanji) + " " + Utf8(name.hiragana) + " " + Utf8(name.katakana) + " " +
                   Utf8(name.halfKana) + " " + std::string(name.romaji));
  }
  return entries;
}

TEST(PersonGroup, EveryItemNamesTheSamePersonOfTheNameTable) {
  // Items 1 to 9 share group 1 and so one person. Item 10, a family name in group 2, belongs to
  // another person.
  const ItemTable items =
      Table({ItemWith(1, DT_FULL_NAME, ""), ItemWith(2, DT_NAME_HIRAGANA, ""),
             ItemWith(3, DT_NAME_KATAKANA, ""), ItemWith(4, DT_NAME_HALF_KANA, ""),
             ItemWith(5, DT_NAME_ROMAJI, ""), ItemWith(6, DT_FAMILY_NAME, ""),
             ItemWith(7, DT_GIVEN_NAME, ""), ItemWith(8, DT_GENDER, ""),
             ItemWith(9, DT_MAIL_ADDRESS, ""), ItemWith(10, DT_FAMILY_NAME, "group=2")});
  const tables::NameTable& names = tables::Names();
  const std::set<std::string> family = EntriesOf(names.FamilyNames());
  // Keyed by the gender text a record writes, so a record's gender picks the list its given name
  // must come from.
  const std::map<std::string, std::set<std::string>> given = {
      {"男", EntriesOf(names.GivenNames(Gender::Male))},
      {"女", EntriesOf(names.GivenNames(Gender::Female))}};
  // Zero to four digits: the number before the domain is optional without unique=1.
  const std::regex mail(R"(([a-z]+)\.([a-z]+)[0-9]{0,4}@example\.(com|net|org|jp|co\.jp|ne\.jp))");
  std::map<std::string, int> genders;
  int sameInGroup2 = 0;
  for (const Record& r : Records(items, 2000)) {
    SCOPED_TRACE(r[0]);
    // The full name is the family and given names joined by one full-width space.
    EXPECT_EQ(r[0], r[5] + "　" + r[6]);
    const std::vector<std::string> hiragana = Split(r[1], "　"), katakana = Split(r[2], "　"),
                                   halfKana = Split(r[3], " "), romaji = Split(r[4], " ");
    ASSERT_TRUE(hiragana.size() == 2 && katakana.size() == 2 && halfKana.size() == 2 &&
                romaji.size() == 2);
    // Romaji given name first: Tarou Yamada.
    EXPECT_TRUE(family.count(r[5] + " " + hiragana[0] + " " + katakana[0] + " " + halfKana[0] +
                             " " + romaji[1]));
    // A gender other than 男 or 女 stops this record's checks.
    ASSERT_TRUE(given.count(r[7])) << r[7];
    EXPECT_TRUE(given.at(r[7]).count(r[6] + " " + hiragana[1] + " " + katakana[1] + " " +
                                     halfKana[1] + " " + romaji[0]));
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(r[8], parts, mail)) << r[8];
    EXPECT_EQ(parts[1], Lower(romaji[0]));
    EXPECT_EQ(parts[2], Lower(romaji[1]));
    ++genders[r[7]];
    // The bool adds 1 when the group-2 family name equals this person's.
    sameInGroup2 += r[9] == r[5];
  }
  // Half and half, though four given names in five are women's.
  EXPECT_NEAR(genders["男"], 1000, 100);
  EXPECT_NEAR(genders["女"], 1000, 100);
  EXPECT_LT(sameInGroup2, 100);  // another person: the same family name now and then
}

// ---------------------------------------------------------------- one address

// "code prefecture city town kana halfkana" of every postal row (UTF-8).
std::set<std::string> PostalRowKeys() {
  // The same layout the test builds from columns 1 to 7, with the full kana run together and then
  // the half-width kana.
  const tables::PostalTable& table = tables::PostalRows();
  std::set<std::string> keys;
  for (size_t i = 0; i < table.Size(); ++i) {
    const tables::PostalRow row = table.Row(i);
    keys.insert(testing::PostalCodeText(row.code) + " " +
                Utf8(table.PrefectureName(row.prefecture)) + " " + Utf8(row.city) + " " +
                Utf8(row.town) + " " + Utf8(table.PrefectureKanaFull(row.prefecture)) +
                Utf8(row.cityKanaFull) + Utf8(row.townKanaFull) + " " +
                Utf8(table.PrefectureKana(row.prefecture)) + Utf8(row.cityKana) +
                Utf8(row.townKana));
  }
  return keys;
}

TEST(AddressGroup, EveryItemNamesTheSamePostalRow) {
  const ItemTable items =
      Table({ItemWith(1, DT_REAL_POSTAL_CODE, ""), ItemWith(2, DT_ADDRESS_PREFECTURE, ""),
             ItemWith(3, DT_CITY, ""), ItemWith(4, DT_TOWN, ""), ItemWith(5, DT_ADDRESS, ""),
             ItemWith(6, DT_ADDRESS_KANA, ""), ItemWith(7, DT_ADDRESS_KANA, "kana=half"),
             ItemWith(8, DT_LANDLINE, ""), ItemWith(9, DT_REAL_POSTAL_CODE, "group=2")});
  const std::set<std::string> rows = PostalRowKeys();
  // After the town: 丁目 (unless the town names it), 番 and 号, then at times a
  // building and its room; nothing after a floor of a building.
  const std::string digit = "(?:０|１|２|３|４|５|６|７|８|９)";
  // Matches an optional 丁目 number, then 番 and 号 numbers, then optionally a full-width space, a
  // building and a three-digit room followed by 号室.
  const std::regex blocks("(?:" + digit + "丁目)?" + digit + "+番" + digit + "+号(?:　.+" + digit +
                          "{3}号室)?");
  // The regex allows several lengths; the size of 12 then requires 10 digits and two hyphens.
  const std::regex landline(R"(0[0-9]{1,4}-[0-9]{1,4}-[0-9]{4})");
  int buildings = 0, sameInGroup2 = 0;
  for (const Record& r : Records(items, 3000)) {
    SCOPED_TRACE(r[0] + " " + r[4]);
    EXPECT_TRUE(rows.count(r[0] + " " + r[1] + " " + r[2] + " " + r[3] + " " + r[5] + " " + r[6]));
    const std::string place = r[1] + r[2] + r[3];
    ASSERT_EQ(r[4].substr(0, place.size()), place);
    const std::string rest = r[4].substr(place.size());
    // A town that ends in 階 is already a floor of a building, so the address adds nothing.
    if (r[3].ends_with("階")) {
      EXPECT_EQ(rest, "");
    } else {
      EXPECT_TRUE(std::regex_match(rest, blocks)) << rest;
      // 丁目 must appear exactly once: in the town or in what follows it, never both, never neither.
      EXPECT_EQ(r[3].ends_with("丁目"), rest.find("丁目") == std::string::npos) << rest;
    }
    buildings += rest.find("号室") != std::string::npos;
    EXPECT_TRUE(std::regex_match(r[7], landline) && r[7].size() == 12) << r[7];
    sameInGroup2 += r[8] == r[0];
  }
  // 30 % of 3000 records is 900.
  EXPECT_NEAR(buildings, 900, 120);  // 30 % by default
  EXPECT_LT(sameInGroup2, 30);
}

// ---------------------------------------------------------------- forms

struct FormCase {
  const char* name;
  int32_t type;
  // Parameters of the first item, which sets the form the second is compared with.
  const char* first;                                  // the parameters of the first item
  const char* second;                                 // of the second, in the same group
  std::string (*expected)(const std::string& first);  // the second's value from the first's
};

class ParameterForms : public ::testing::TestWithParam<FormCase> {};

// Both items share one group, so the second writes the first's value in its own form. `changed`
// must fill, or a second form that only repeats the first would pass.
TEST_P(ParameterForms, WriteTheSameValueOtherwise) {
  const FormCase& c = GetParam();
  const ItemTable items = Table({ItemWith(1, c.type, c.first), ItemWith(2, c.type, c.second)});
  std::set<std::string> changed;
  for (const Record& r : Records(items, 500)) {
    EXPECT_EQ(r[1], c.expected(r[0])) << r[0];
    if (r[1] != r[0]) changed.insert(r[1]);
  }
  EXPECT_FALSE(changed.empty());
}

// 山田　太郎 as 山田 太郎, 太郎 山田 ...
std::string HalfWidthSpace(const std::string& name) {
  return ReplaceAll(name, "　", " ");
}
std::string NoSpace(const std::string& name) {
  return ReplaceAll(ReplaceAll(name, "　", ""), " ", "");
}
// Only an ASCII space splits the words; any other shape gives "?" so the comparison fails.
std::string Swapped(const std::string& name) {
  const std::vector<std::string> words = Split(name, " ");
  return words.size() == 2 ? words[1] + " " + words[0] : "?";
}
std::string NoHyphens(const std::string& digits) {
  return ReplaceAll(digits, "-", "");
}
// Maps 男 and 女 to the given forms; anything else gives "?".
std::string GenderAs(const std::string& kanji, const char* male, const char* female) {
  return kanji == "男" ? male : kanji == "女" ? female : "?";
}

// Each case's name becomes the test name, so it may hold only letters, digits and underscores.
// Lambdas take a unary + so they convert to the function pointer in FormCase.
INSTANTIATE_TEST_SUITE_P(
    PeopleAndAddresses, ParameterForms,
    ::testing::ValuesIn(std::vector<FormCase>{
        {"NameWithHalfWidthSpace", DT_FULL_NAME, "", "sep=half", HalfWidthSpace},
        {"NameWithoutSpace", DT_FULL_NAME, "sep=full", "sep=none", NoSpace},
        {"HiraganaWithoutSpace", DT_NAME_HIRAGANA, "", "sep=none", NoSpace},
        {"KatakanaWithHalfWidthSpace", DT_NAME_KATAKANA, "", "sep=half", HalfWidthSpace},
        {"HalfKanaWithoutSpace", DT_NAME_HALF_KANA, "", "sep=none", NoSpace},
        {"RomajiFamilyFirst", DT_NAME_ROMAJI, "", "order=family-given", Swapped},
        {"RomajiInCapitals", DT_NAME_ROMAJI, "case=as-is", "case=upper", Upper},
        {"GenderInDigits", DT_GENDER, "", "form=digit",
         +[](const std::string& g) { return GenderAs(g, "1", "2"); }},
        {"GenderInLetters", DT_GENDER, "form=kanji", "form=letter",
         +[](const std::string& g) { return GenderAs(g, "M", "F"); }},
        {"PostalCodeWithoutHyphen", DT_REAL_POSTAL_CODE, "", "hyphen=0", NoHyphens},
        {"LandlineWithoutHyphens", DT_LANDLINE, "hyphen=1", "hyphen=0", NoHyphens},
        {"MobileWithoutHyphens", DT_MOBILE, "", "hyphen=0", NoHyphens},
        {"BirthDateCompact", DT_BIRTH_DATE, "", "layout=YYYYMMDD",
         +[](const std::string& date) { return ReplaceAll(date, "/", ""); }},
    }),
    [](const ::testing::TestParamInfo<FormCase>& param) { return param.param.name; });

// １丁目２番３号　山田ハイツ１０２号室 as 1-2-3 山田ハイツ102: the town before
// them may hold full-width digits of its own, so only what follows it changes.
TEST(AddressForms, BlockNumbersInDigitsAreThoseInKanji) {
  // Items 4 and 5 share group 1 and so one address, both with a building half the time.
  const ItemTable items = Table({ItemWith(1, DT_ADDRESS_PREFECTURE, ""), ItemWith(2, DT_CITY, ""),
                                 ItemWith(3, DT_TOWN, ""), ItemWith(4, DT_ADDRESS, "building=50"),
                                 ItemWith(5, DT_ADDRESS, "numbers=digits;building=50")});
  // The full-width digits in order, so fullWidth[d] is digit d.
  const char* const fullWidth[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  for (const Record& r : Records(items, 1000)) {
    const std::string place = r[0] + r[1] + r[2];
    ASSERT_TRUE(r[3].starts_with(place) && r[4].starts_with(place)) << r[3];
    std::string digits = r[3].substr(place.size());
    for (int d = 0; d < 10; ++d) digits = ReplaceAll(digits, fullWidth[d], std::to_string(d));
    for (auto [from, to] :
         {std::pair{"丁目", "-"}, {"番", "-"}, {"号室", ""}, {"号", ""}, {"　", " "}}) {
      digits = ReplaceAll(digits, from, to);
    }
    EXPECT_EQ(r[4].substr(place.size()), digits) << r[3];
  }
}

TEST(AddressForms, ABuildingComesAtItsShare) {
  // The two extremes: no address has a room at 0, every one has a room at 100.
  for (auto [params, share] : {std::pair{"building=0", 0}, {"building=100", 100}}) {
    for (const Record& r : Records(Table({ItemWith(1, DT_ADDRESS, params)}), 300)) {
      if (r[0].ends_with("階")) continue;  // a floor of a building takes none
      EXPECT_EQ(r[0].find("号室") != std::string::npos, share == 100) << r[0];
    }
  }
}

// ---------------------------------------------------------------- ages

// Midnight (UTC, as the fixed clock converts) of a day.
int64_t Midnight(int year, int month, int day) {
  // The day number times the seconds in a day; adding up to 86399 stays on the same day.
  return DaysFromCivil({year, month, day}) * kSecondsPerDay;
}

// The age in completed years, from the dates as numbers: a birthday on
// 29 February passes on 1 March in a common year, since 0301 - 0229 > 0.
int AgeOf(std::string_view birth, std::string_view today) {
  const auto number = [](std::string_view date) {
    // "2004/02/29" becomes 20040229. On 2023/02/28 this gives (20230228 - 20040229) / 10000 = 18,
    // and on 2023/03/01 it gives 19.
    return std::stoi(ReplaceAll(std::string(date), "/", ""));
  };
  return (number(today) - number(birth)) / 10000;
}

struct AgeCase {
  const char* name;
  int64_t now;
  const char* today;
  int youngest, oldest;
  // Compared as text, which orders zero-padded "YYYY/MM/DD" dates by date.
  const char* firstBirth;  // the earliest and latest birth dates of those ages
  const char* lastBirth;
};

class BirthDates : public ::testing::TestWithParam<AgeCase> {};

TEST_P(BirthDates, SpanTheAgesAtTheRunsMomentAndAgreeWithTheAge) {
  const AgeCase& c = GetParam();
  const std::string ages =
      "min_age=" + std::to_string(c.youngest) + ";max_age=" + std::to_string(c.oldest);
  const ItemTable items = Table({ItemWith(1, DT_BIRTH_DATE, ages), ItemWith(2, DT_AGE, ages)});
  // Start values that every real date passes in each direction, so the first record replaces both.
  std::string first = "9999/99/99", last = "0000/00/00";
  for (const Record& r : Records(items, 6000, c.now)) {
    const int age = AgeOf(r[0], c.today);
    EXPECT_EQ(std::to_string(age), r[1]) << r[0];
    EXPECT_TRUE(age >= c.youngest && age <= c.oldest) << r[0];
    first = std::min(first, r[0]);
    last = std::max(last, r[0]);
  }
  EXPECT_EQ(first, c.firstBirth);
  EXPECT_EQ(last, c.lastBirth);
}

// TheOldest: 120 on 2025/01/01 needs a birth date from 1904/01/02 (20250101 - 19040102 = 1209999)
// to 1905/01/01; a birth on 1904/01/01 would make 121.
INSTANTIATE_TEST_SUITE_P(
    AroundTheLeapDay, BirthDates,
    ::testing::ValuesIn(std::vector<AgeCase>{
        // Born on 29 February 2004: 18 on 28 February 2023, 19 from 1 March.
        {"CommonYearBeforeMarch", Midnight(2023, 2, 28), "2023/02/28", 19, 19, "2003/03/01",
         "2004/02/28"},
        {"CommonYearFirstOfMarch", Midnight(2023, 3, 1), "2023/03/01", 19, 19, "2003/03/02",
         "2004/03/01"},
        {"OnTheLeapDay", Midnight(2024, 2, 29) + 86399, "2024/02/29", 20, 20, "2003/03/01",
         "2004/02/29"},
        {"Newborns", Midnight(2024, 3, 1), "2024/03/01", 0, 0, "2023/03/02", "2024/03/01"},
        {"TheOldest", Midnight(2025, 1, 1), "2025/01/01", 120, 120, "1904/01/02", "1905/01/01"},
        {"TwoAgesUpToALeapDay", Midnight(2028, 2, 29), "2028/02/29", 3, 4, "2023/03/01",
         "2025/02/28"},
        // Moments in the first centuries, whose ages stay after 0001-01-01.
        {"InTheYear50", Midnight(50, 6, 1), "0050/06/01", 47, 48, "0001/06/02", "0003/06/01"},
        {"FromTheFirstDay", Midnight(121, 12, 31), "0121/12/31", 120, 120, "0001/01/01",
         "0001/12/31"},
    }),
    [](const ::testing::TestParamInfo<AgeCase>& param) { return param.param.name; });

// Ages that reach before 0001-01-01 at the run's moment are refused, naming the
// item, by the run and by the preview alike.
TEST(BirthDates, AgesBeforeYearOneAreRefused) {
  // Each case is one run moment, item type and age range, with the exact refusal text expected, or
  // "" to proceed.
  struct Case {
    int64_t now;
    int32_t type;
    const char* ages;
    const char* refusal;
  };
  // At 0050-06-01, max_age=48 reaches back only to 0001-06-02, while 49 needs 0000-06-02. At
  // 0121-12-31, age 120 starts on 0001-01-01, but a day earlier it would start on 0000-12-31. The
  // default range is refused at year 50.
  const Case cases[] = {
      {Midnight(50, 6, 1), DT_BIRTH_DATE, "",
       "項目番号1（生年月日）の「max_age」：0050-06-01の時点で数えると、生年月日が西暦1年より前"
       "になります。"},
      {Midnight(50, 6, 1) + 3600, DT_AGE, "min_age=0;max_age=49",
       "項目番号1（年齢）の「max_age」：0050-06-01の時点で数えると、生年月日が西暦1年より前になり"
       "ます。"},
      {Midnight(50, 6, 1), DT_AGE, "min_age=0;max_age=48", ""},
      {Midnight(121, 12, 30), DT_BIRTH_DATE, "min_age=0;max_age=120",
       "項目番号1（生年月日）の「max_age」：0121-12-30の時点で数えると、生年月日が西暦1年より前"
       "になります。"},
      {Midnight(121, 12, 31), DT_BIRTH_DATE, "min_age=0;max_age=120", ""},
      {Midnight(1, 1, 1), DT_BIRTH_DATE, "min_age=0;max_age=0",
       "項目番号1（生年月日）の「max_age」：0001-01-01の時点で数えると、生年月日が西暦1年より前"
       "になります。"},
  };
  for (const Case& c : cases) {
    rowsmith::Setup setup;
    setup.genType = GEN_CSV_QUOTED;
    setup.recordCountText = "10";
    setup.itemCountText = "1";
    setup.items = Table({ItemWith(1, c.type, c.ages)});
    const FixedClock clock(c.now);
    // The run's own check and the preview must give the same refusal text, "" when there is none.
    const SetupCheck check = CheckRunSetup(setup, clock);
    EXPECT_EQ(check.refusal ? check.refusal->message : "", c.refusal) << c.now << " " << c.ages;
    EXPECT_EQ(PreviewRecords(setup, 5, clock).refusal, c.refusal) << c.now << " " << c.ages;
  }
}

// ---------------------------------------------------------------- e-mail

TEST(MailAddresses, UniqueOnesHaveANumberAsLongAsTheRecordNumber) {
  // Without group or other items; 120000 records reach six-digit record numbers, so the digit
  // count changes several times.
  const ItemTable items = Table({ItemWith(1, DT_MAIL_ADDRESS, "unique=1")});
  const std::regex mail(R"([a-z]+\.[a-z]+([0-9]+)@example\.(com|net|org|jp|co\.jp|ne\.jp))");
  std::set<std::string> seen;
  int64_t record = 0;
  for (const Record& r : Records(items, 120000)) {
    ++record;
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(r[0], parts, mail)) << r[0];
    EXPECT_EQ(parts[1].length(), std::to_string(record).size()) << r[0];
    EXPECT_TRUE(seen.insert(r[0]).second) << r[0];
  }
}

TEST(MailAddresses, TakeTheDomainsGivenAndANumberOnHalfOfThem) {
  const ItemTable items = Table({ItemWith(1, DT_MAIL_ADDRESS, "domains=example.jp|example.co.jp")});
  std::map<std::string, int> domains;
  int numbered = 0;
  for (const Record& r : Records(items, 2000)) {
    // Counts by the text from '@' on, so both domains are kept apart.
    domains[r[0].substr(r[0].find('@'))]++;
    // A digit just before '@' marks an address that took a number.
    numbered += std::isdigit(static_cast<unsigned char>(r[0][r[0].find('@') - 1])) != 0;
  }
  EXPECT_EQ(domains.size(), 2u);
  EXPECT_NEAR(domains["@example.jp"], 1000, 100);
  EXPECT_NEAR(numbered, 1000, 100);
}

// ---------------------------------------------------------------- blanks, widths, encodings

// The values of one item as a text run, each line the item alone.
std::vector<std::string> TextValues(const ItemDef& item, int64_t count) {
  // Default options give code page 932 bytes. The file is split at "\r\n" and the last piece, the
  // empty one after the final line break, is removed.
  const std::string file = testing::WriteToString(GEN_TEXT_ITEMS, count, item.nItemNo,
                                                  Table({item}), kBlock, OutputOptions{});
  std::vector<std::string> values = Split(file, "\r\n");
  values.pop_back();
  return values;
}

struct WidthCase {
  const char* name;
  int32_t type;
  const char* params;  // those of the item without its width
  const char* width;
  std::string (*expected)(const std::string& value);  // code page 932 bytes
};

class Widths : public ::testing::TestWithParam<WidthCase> {};

TEST_P(Widths, PadOrCutEveryValueOfTheSameRecord) {
  const WidthCase& c = GetParam();
  // The width is appended with ";" only when there are other parameters.
  const std::string params = std::string(c.params) + (*c.params ? ";" : "") + c.width;
  // Both runs have 300 records; record i is compared across them, which needs the same value for
  // the same record number when only the width changes.
  const std::vector<std::string> plain = TextValues(ItemWith(1, c.type, c.params), 300);
  const std::vector<std::string> wide = TextValues(ItemWith(1, c.type, params), 300);
  ASSERT_EQ(plain.size(), wide.size());
  for (size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(wide[i], c.expected(plain[i])) << plain[i];
}

// Cut at the last whole double-byte character within kWidth bytes, spaces after.
template <size_t kWidth>
std::string CutTo(const std::string& cp932) {
  size_t kept = 0;
  while (kept < cp932.size()) {
    const size_t next = IsCp932LeadByte(static_cast<unsigned char>(cp932[kept])) ? 2 : 1;
    if (kept + next > kWidth) break;
    kept += next;
  }
  return cp932.substr(0, kept) + std::string(kWidth - kept, ' ');
}

INSTANTIATE_TEST_SUITE_P(
    PeopleAndAddresses, Widths,
    ::testing::ValuesIn(std::vector<WidthCase>{
        {"NameCutAtACharacter", DT_FULL_NAME, "", "width=9", CutTo<9>},
        {"AgeWithZeros", DT_AGE, "", "width=4",
         +[](const std::string& age) { return std::string(4 - age.size(), '0') + age; }},
        {"AgeWithSpacesOnTheLeft", DT_AGE, "", "width=5;pad=space",
         +[](const std::string& age) { return std::string(5 - age.size(), ' ') + age; }},
        {"MailRightAligned", DT_MAIL_ADDRESS, "", "width=60;align=right",
         +[](const std::string& mail) { return std::string(60 - mail.size(), ' ') + mail; }},
        {"BlankTownsAsSpaces", DT_TOWN, "blank=40", "width=12", CutTo<12>},
    }),
    [](const ::testing::TestParamInfo<WidthCase>& param) { return param.param.name; });

TEST(Blanks, LeaveTheOtherRecordsAsTheyWere) {
  // For each type, record i with blank=30 is either empty or the same as record i without blanks.
  for (int32_t type : {DT_ADDRESS, DT_LANDLINE, DT_GIVEN_NAME, DT_BIRTH_DATE}) {
    const std::vector<std::string> plain = TextValues(ItemWith(1, type, ""), 2000);
    const std::vector<std::string> blanked = TextValues(ItemWith(1, type, "blank=30"), 2000);
    int blanks = 0;
    for (size_t i = 0; i < plain.size(); ++i) {
      if (blanked[i].empty()) {
        ++blanks;
      } else {
        EXPECT_EQ(blanked[i], plain[i]) << type;
      }
    }
    // 30 % of 2000 records is 600.
    EXPECT_NEAR(blanks, 600, 80) << type;
    // At 100 % every value is blank.
    for (const std::string& value : TextValues(ItemWith(1, type, "blank=100"), 50)) {
      EXPECT_EQ(value, "") << type;
    }
  }
}

// The tables are taken in the output encoding: the same bytes as the code
// page 932 file converted by iconv.
TEST(Encodings, AFileInAnotherEncodingIsTheCodePage932FileConverted) {
  // 400 records of the 19 people items, first in the default code page 932, then in each other
  // encoding.
  const ItemTable items = testing::PeopleItems();
  const std::string cp932 = testing::WriteToString(GEN_CSV_QUOTED, 400, 19, items, kBlock);
  for (Encoding encoding : {Encoding::Utf8, Encoding::EucJpMs}) {
    OutputOptions options;
    options.encoding = encoding;
    const std::string converted =
        testing::WriteToString(GEN_CSV_QUOTED, 400, 19, items, kBlock, options);
    // The converted file must match byte for byte the code page 932 file passed through FromCp932.
    EXPECT_TRUE(converted == FromCp932(cp932, encoding)) << static_cast<int>(encoding);
  }
}

// ---------------------------------------------------------------- the run's checks

struct AgeCheckCase {
  // Names the test case, so it may hold only letters, digits and underscores.
  const char* name;
  std::vector<std::pair<int32_t, const char*>> items;  // type and parameters, numbered from 1
  const char* refusal;                                 // "" when the run goes ahead
};

class GroupAgeChecks : public ::testing::TestWithParam<AgeCheckCase> {};

TEST_P(GroupAgeChecks, RefuseTwoAgeRangesInOneGroup) {
  const AgeCheckCase& c = GetParam();
  rowsmith::Setup setup;
  setup.genType = GEN_CSV_QUOTED;
  setup.recordCountText = "10";
  // The item count follows the case's list.
  setup.itemCountText = std::to_string(c.items.size());
  int32_t itemNo = 0;
  for (const auto& [type, params] : c.items) {
    ItemDef item = testing::Item(++itemNo, type);
    // The parameter text goes through the same parser a settings file uses, not through ItemWith.
    item.params = ParseParamLine(params).params;  // as a settings file may bring them
    setup.items.Add(item);
  }
  const SetupCheck check = CheckRunSetup(setup, FixedClock(testing::kMarch5th2024));
  EXPECT_EQ(check.refusal ? check.refusal->message : "", c.refusal);
}

// OtherYoungest: item 2 keeps the default range while item 3 sets min_age=20, so the later item is
// named against the earlier one. OtherGroups: different groups may hold different ranges.
INSTANTIATE_TEST_SUITE_P(
    BirthDatesAndAges, GroupAgeChecks,
    ::testing::ValuesIn(std::vector<AgeCheckCase>{
        {"SameRange", {{DT_BIRTH_DATE, "min_age=30"}, {DT_AGE, "min_age=30"}}, ""},
        {"OtherGroups", {{DT_BIRTH_DATE, "min_age=30"}, {DT_AGE, "group=2"}}, ""},
        {"OtherYoungest",
         {{DT_FULL_NAME, ""}, {DT_BIRTH_DATE, ""}, {DT_AGE, "min_age=20"}},
         "項目番号3（年齢）の「min_age」：同じグループの項目番号2と年齢の範囲が違います。"},
        {"OtherOldest",
         {{DT_AGE, "group=3"}, {DT_AGE, "group=3;max_age=99"}},
         "項目番号2（年齢）の「max_age」：同じグループの項目番号1と年齢の範囲が違います。"},
        {"YoungestAboveOldest",
         {{DT_BIRTH_DATE, "min_age=50;max_age=40"}},
         "項目番号1（生年月日）の「min_age」：「max_age」より大きくなっています。"},
    }),
    [](const ::testing::TestParamInfo<AgeCheckCase>& param) { return param.param.name; });

// A number for every record number: the largest run the size limit allows.
TEST(MailAddresses, UniqueOnesAreNeverTooFew) {
  rowsmith::Setup setup;
  setup.genType = GEN_CSV_QUOTED;
  // Fifty billion records; even then unique addresses must not be refused for lacking numbers.
  setup.recordCountText = "50000000000";
  setup.itemCountText = "1";
  setup.items.Add(ItemWith(1, DT_MAIL_ADDRESS, "unique=1"));
  EXPECT_FALSE(CheckRunSetup(setup, FixedClock(testing::kMarch5th2024)).refusal);
}

}  // namespace
}  // namespace rowsmith
