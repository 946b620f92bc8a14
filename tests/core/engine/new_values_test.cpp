// The values of the types after the seventeen: their bounds, their
// distribution at a fixed seed, unique values, blanks, and that a seed gives
// the same bytes in every later version (golden files).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>

#include "engine/record_preview.h"
#include "engine/run_checks.h"
#include "engine_test_util.h"
#include "model/data_type.h"
#include "model/param_values.h"
#include "platform/cp932.h"
#include "types/type_catalogue.h"

namespace rowsmith {
namespace {

using testing::ItemWith;
using testing::NewTypeItems;
using testing::Table;

// The block size handed to every run below that takes one, so those runs write through blocks of
// BlockBuffer's own size.
constexpr size_t kBlock = BlockBuffer::kBlockBytes;

// Splits a run's output into records at each CR LF pair and drops the pairs; the loop stops once
// the position reaches the end, so a file ending in CR LF gives no trailing empty record. For
// example "7\r\n\r\n12\r\n" gives {"7", "", "12"}, which is how blank values show up in the tests
// below.
std::vector<std::string> Lines(const std::string& file) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < file.size();) {
    const size_t end = file.find("\r\n", at);
    lines.push_back(file.substr(at, end - at));
    // Steps past both bytes of the separator to the first byte of the next record.
    at = end + 2;
  }
  return lines;
}

// The values of one item for records 1..records: a text run of that item alone.
std::vector<std::string> ValuesOf(const ItemDef& item, int64_t records, uint64_t seed = 0) {
  // The item's own number serves as the item count, so an item numbered 1 is the one column
  // written; the seed reaches the run through OutputOptions.
  return Lines(testing::WriteToString(GEN_TEXT_ITEMS, records, item.nItemNo, Table({item}), kBlock,
                                      OutputOptions{seed}));
}

// The value at which a chi-square of `df` degrees of freedom is exceeded with
// probability 0.001 (Wilson and Hilferty's approximation).
double ChiSquareLimit(int df) {
  // Wilson and Hilferty treat the cube root of chi-square over df as normal, and 3.0902 is the
  // normal deviate exceeded with probability 0.001. For df = 9: k = 0.0247, 1 - k + 3.0902 × 0.157
  // = 1.461, cubed 3.118, times 9 gives about 28.1.
  const double k = 2.0 / (9.0 * df);
  return df * std::pow(1 - k + 3.0902 * std::sqrt(k), 3);
}

// Pearson's statistic taken over the keys of `expected` only: a value that was expected but never
// seen counts as zero seen, and a seen value with no expected share adds nothing.
double ChiSquare(const std::map<std::string, int64_t>& counts,
                 const std::map<std::string, double>& expected) {
  double sum = 0;
  for (const auto& [value, share] : expected) {
    const auto it = counts.find(value);
    const double seen = it == counts.end() ? 0.0 : static_cast<double>(it->second);
    // Each expected share must be above zero; a cell seen 190 times against 200 expected adds 100
    // / 200 = 0.5.
    sum += (seen - share) * (seen - share) / share;
  }
  return sum;
}

std::map<std::string, int64_t> CountsOf(const std::vector<std::string>& values) {
  std::map<std::string, int64_t> counts;
  for (const std::string& value : values) ++counts[value];
  return counts;
}

// ---------------------------------------------------------------- bounds

struct BoundsCase {
  const char* name;
  int32_t type;
  const char* params;  // UTF-8
  int64_t records;
  std::set<std::string> allowed;  // UTF-8; every one of them is seen
};

class Bounds : public ::testing::TestWithParam<BoundsCase> {};

// The parameters are converted to CP932 before the run and each value is decoded back to UTF-8. A
// value that does not decode becomes "?", which no allowed set holds. Comparing the whole sets
// fails both on a value outside the range and on an end that is never reached.
TEST_P(Bounds, KeepEveryValueInItsRangeAndReachTheEnds) {
  const BoundsCase& c = GetParam();
  const std::vector<std::string> values =
      ValuesOf(ItemWith(1, c.type, Cp932Literal(c.params)), c.records);
  // One line per record, so the CR LF split and the record count agree.
  ASSERT_EQ(values.size(), static_cast<size_t>(c.records));
  std::set<std::string> seen;
  for (const std::string& value : values) seen.insert(Cp932ToUtf8(value).value_or("?"));
  EXPECT_EQ(seen, c.allowed);
}

// Builds the 31 decimals from -1.5 to 1.5 in steps of 0.1. The sign is written apart from the
// digits so that tenths = -5 gives "-0.5" and not "0.5"; tenths = 0 gives "0.0".
std::set<std::string> DecimalsFromMinus15To15() {
  std::set<std::string> all;
  for (int tenths = -15; tenths <= 15; ++tenths) {
    // Eight bytes hold the longest text, "-1.5", together with its terminating zero.
    char text[8];
    std::snprintf(text, sizeof text, "%s%d.%d", tenths < 0 ? "-" : "", std::abs(tenths) / 10,
                  std::abs(tenths) % 10);
    all.insert(text);
  }
  return all;
}

// Each case is named by its `name` field, so names must stay letters, digits and underscores.
// Record counts leave every allowed value many expected hits, for example 3000 records over 31
// decimals is about 97 each. In the escaped choices the parameter text is a\|b|c\\d|ソ: an escaped
// bar stays in its choice and a doubled backslash becomes one, giving three choices. A leading
// bar, as in "choices=|A", makes an empty choice.
INSTANTIATE_TEST_SUITE_P(
    NewTypes, Bounds,
    ::testing::ValuesIn(std::vector<BoundsCase>{
        {"MinEqualsMax", DT_INTEGER, "min=5;max=5", 50, {"5"}},
        {"ZeroPaddedAfterTheSign",
         DT_INTEGER,
         "min=-2;max=2;digits=4",
         200,
         {"-0002", "-0001", "0000", "0001", "0002"}},
        {"DecimalsAtTheirScale", DT_DECIMAL, "min=-1.5;max=1.5;scale=1", 3000,
         DecimalsFromMinus15To15()},
        {"DecimalWithoutPoint", DT_DECIMAL, "min=-1;max=1;scale=0", 100, {"-1", "0", "1"}},
        {"FromEqualsToOnTheLeapDay",
         DT_DATE_RANGE,
         "from=2024-02-29;to=2024-02-29",
         20,
         {"2024/02/29"}},
        {"NoLeapDayIn2023",
         DT_DATE_RANGE,
         "from=2023-02-28;to=2023-03-01;layout=YYYYMMDD",
         100,
         {"20230228", "20230301"}},
        {"FirstAndLastDaysOfTheCalendar",
         DT_DATE_RANGE,
         "from=0001-01-01;to=0001-01-01",
         5,
         {"0001/01/01"}},
        {"LastDay", DT_DATE_RANGE, "from=9999-12-31;to=9999-12-31", 5, {"9999/12/31"}},
        {"BeforeTheEpochFallsOnItsOwnDay",
         DT_DATETIME_RANGE,
         "from=1969-12-31 23:59:59;to=1970-01-01 00:00:00",
         100,
         {"1969/12/31 23:59:59", "1970/01/01 00:00:00"}},
        {"CompactDateTime",
         DT_DATETIME_RANGE,
         "from=2024-02-29 23:59:58;to=2024-03-01 00:00:00;layout=YYYYMMDDHHMMSS",
         100,
         {"20240229235958", "20240229235959", "20240301000000"}},
        {"OneChoice", DT_CHOICE, "choices=表", 10, {"表"}},
        {"EscapedBarsAndBackslashes",
         DT_CHOICE,
         "choices=a\\|b|c\\\\d|ソ",
         300,
         {"a|b", "c\\d", "ソ"}},
        {"WeightZeroNeverWins", DT_CHOICE, "choices=x|y|z;weights=0|1|0", 100, {"y"}},
        {"EmptyChoice", DT_CHOICE, "choices=|A", 100, {"", "A"}},
        {"OneDigit",
         DT_RANDOM_STRING,
         "chars=digits;min=1;max=1",
         2000,
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {"EmptyLengths", DT_RANDOM_STRING, "min=0;max=0", 10, {""}},
    }),
    [](const ::testing::TestParamInfo<BoundsCase>& param) { return param.param.name; });

TEST(IntegerRange, TheWhole64BitRangeReadsBackAndTakesBothSigns) {
  const std::vector<std::string> values =
      ValuesOf(ItemWith(1, DT_INTEGER, "min=-9223372036854775808;max=9223372036854775807"), 2000);
  // Every value must read back as an integer, and about half must be negative: of 2000 values the
  // mean is 1000 with a standard deviation near 22, so the bounds 900 and 1100 sit about 4.5
  // deviations out.
  int negative = 0;
  for (const std::string& value : values) {
    ASSERT_TRUE(ReadInteger(value).has_value()) << value;
    negative += value[0] == '-';
  }
  EXPECT_GT(negative, 900);
  EXPECT_LT(negative, 1100);
}

TEST(RandomString, ByteLengthsNeverSplitADoubleByteCharacter) {
  // With single-byte characters to fill in, every length is exact (the lengths
  // of each encoding are tested in byte_length_values_test.cpp).
  for (const std::string& value :
       ValuesOf(ItemWith(1, DT_RANDOM_STRING, "chars=kanji|halfkana;min=7;max=7;unit=byte"), 500)) {
    // Seven bytes every time; decoding as CP932 fails if a two-byte character was cut after its
    // first byte.
    EXPECT_EQ(value.size(), 7u);
    EXPECT_TRUE(Cp932ToUtf8(value).has_value()) << value;
  }
  // In characters, a kanji is one.
  for (const std::string& value :
       ValuesOf(ItemWith(1, DT_RANDOM_STRING, "chars=kanji;min=3;max=3"), 100)) {
    // Three kanji at two bytes each in CP932 make six bytes.
    EXPECT_EQ(value.size(), 6u);
  }
}

// ---------------------------------------------------------------- distribution

TEST(Distribution, UniformRangesPassAChiSquareTest) {
  struct Case {
    int32_t type;
    const char* params;
    int cells;
  };
  for (const Case& c :
       {Case{DT_INTEGER, "min=1;max=10", 10}, Case{DT_DECIMAL, "min=0;max=0.99;scale=2", 100},
        Case{DT_DATE_RANGE, "from=2024-02-25;to=2024-03-05", 10},
        Case{DT_RANDOM_STRING, "chars=hiragana;min=1;max=1", 83},
        Case{DT_CHOICE, "choices=a|b|c|d|e", 5}}) {
    // Two hundred expected hits per cell. The date range from 25 February to 5 March 2024 includes
    // 29 February, giving ten days, and 0.00 to 0.99 at scale 2 gives 100 decimals.
    const int64_t records = 200 * c.cells;
    const auto counts = CountsOf(ValuesOf(ItemWith(1, c.type, c.params), records));
    // Requires every possible value to appear and nothing else, which also covers the values
    // ChiSquare would leave uncounted.
    ASSERT_EQ(counts.size(), static_cast<size_t>(c.cells)) << c.params;
    std::map<std::string, double> expected;
    // After the size check the seen values are exactly the cells, so each gets its equal share of
    // 200.
    for (const auto& entry : counts) expected[entry.first] = 200.0;
    // The limit is taken at cells − 1 degrees of freedom, for example 9 for the ten integers.
    EXPECT_LT(ChiSquare(counts, expected), ChiSquareLimit(c.cells - 1)) << c.params;
  }
}

TEST(Distribution, ChoicesFollowTheirWeights) {
  const auto counts =
      CountsOf(ValuesOf(ItemWith(1, DT_CHOICE, "choices=A|B|C;weights=1|2|7"), 100000));
  // Weights 1, 2 and 7 of 100,000 records expect 10,000, 20,000 and 70,000; with 2 degrees of
  // freedom the limit comes to about 14.1.
  EXPECT_LT(ChiSquare(counts, {{"A", 10000}, {"B", 20000}, {"C", 70000}}), ChiSquareLimit(2));
}

TEST(Distribution, BlanksComeAtTheirShareForEveryKindOfType) {
  // 100,000 records at 10 %: within three standard deviations (about 285).
  for (const ItemDef& item :
       {ItemWith(1, DT_SERIAL, "blank=10"), ItemWith(1, DT_INTEGER, "blank=10"),
        ItemWith(1, DT_PREFECTURE, "blank=10"), ItemWith(1, DT_CHOICE, "choices=x;blank=10")}) {
    const std::vector<std::string> values = ValuesOf(item, 100000);
    const auto blanks = std::count(values.begin(), values.end(), "");
    EXPECT_NEAR(static_cast<double>(blanks), 10000.0, 285.0) << item.nTypeNo;
  }
  // At blank=100 all 50 records are empty.
  const std::vector<std::string> always = ValuesOf(ItemWith(1, DT_INTEGER, "blank=100"), 50);
  EXPECT_EQ(std::count(always.begin(), always.end(), ""), 50);
}

// ---------------------------------------------------------------- unique

TEST(UniqueValues, FillTheSmallestRangeThatFitsExactly) {
  struct Case {
    int32_t type;
    const char* params;
    int64_t records;
  };
  // Each case asks for exactly as many records as its range holds: 1000 integers, one integer, the
  // 366 days of leap year 2024, and the 100 seconds from 23:58:20 to 23:59:59. Distinct values
  // therefore mean every value in the range is used once.
  for (const Case& c :
       {Case{DT_INTEGER, "min=1;max=1000;unique=1", 1000},
        Case{DT_INTEGER, "min=-3;max=-3;unique=1", 1},
        Case{DT_DATE_RANGE, "from=2024-01-01;to=2024-12-31;unique=1", 366},
        Case{DT_DATETIME_RANGE, "from=2024-02-29 23:58:20;to=2024-02-29 23:59:59;unique=1", 100}}) {
    const std::vector<std::string> values = ValuesOf(ItemWith(1, c.type, c.params), c.records);
    EXPECT_EQ(std::set<std::string>(values.begin(), values.end()).size(),
              static_cast<size_t>(c.records))
        << c.params;
  }
}

TEST(UniqueValues, LeaveTheBlanksOutOfTheUniqueness) {
  const std::vector<std::string> values =
      ValuesOf(ItemWith(1, DT_INTEGER, "min=1;max=500;unique=1;blank=30"), 500);
  std::set<std::string> filled;
  size_t blanks = 0;
  for (const std::string& value : values) {
    if (value.empty()) {
      ++blanks;
    } else {
      EXPECT_TRUE(filled.insert(value).second) << value;
    }
  }
  EXPECT_GT(blanks, 100u);
}

TEST(UniqueValues, AreRefusedBeforeAnythingWhenTheRangeIsTooSmall) {
  rowsmith::Setup setup;
  setup.genType = GEN_CSV_QUOTED;
  setup.recordCountText = "1001";
  setup.itemCountText = "2";
  // Item 2 is the only item in the table, and the item count of 2 makes it a written column.
  setup.items = Table({ItemWith(2, DT_INTEGER, "min=1;max=1000;unique=1")});
  const SetupCheck check = CheckRunSetup(setup, FixedClock(testing::kMarch5th2024));
  ASSERT_TRUE(check.refusal);
  // The refusal names the item and its type and gives both counts with thousands separators.
  EXPECT_EQ(check.refusal->message,
            "項目番号2（整数）の「unique」：範囲には重複しない値が1,000個しかなく、"
            "レコード数1,001件に足りません。");
  // A record count equal to the range size is accepted.
  setup.recordCountText = "1000";
  EXPECT_FALSE(CheckRunSetup(setup, FixedClock(testing::kMarch5th2024)).refusal);
  // An item past the item count is never written, so it is never refused.
  setup.recordCountText = "1001";
  setup.itemCountText = "1";
  EXPECT_FALSE(CheckRunSetup(setup, FixedClock(testing::kMarch5th2024)).refusal);
}

// ---------------------------------------------------------------- one run, many ways

// The item sets whose runs are checked whole: every type after the seventeen,
// and every person and address type.
struct ItemSet {
  const char* name;
  // A factory, called afresh wherever a run needs the items.
  ItemTable (*items)();
  // The item count passed to the writer for this set.
  int64_t columns;
};
constexpr ItemSet kItemSets[] = {{"new_types", NewTypeItems, 10},
                                 {"people", testing::PeopleItems, 19}};

TEST(NewTypeRun, AnyRecordRangeJoinsToTheWholeRun) {
  for (const ItemSet& set : kItemSets) {
    const ItemTable items = set.items();
    for (int genType : {GEN_CSV_QUOTED, GEN_CSV_BARE, GEN_TEXT_ITEMS}) {
      const std::string whole = testing::WriteToString(genType, 500, set.columns, items);
      // Seeding by output type makes the split points repeat from run to run for each format.
      std::mt19937_64 random(static_cast<uint64_t>(genType));
      // Starts run from 2 so that record 1 always begins the first range.
      std::uniform_int_distribution<int64_t> anywhere(2, 500);
      std::vector<int64_t> firsts{1, anywhere(random), anywhere(random), 500};
      std::sort(firsts.begin(), firsts.end());
      // Sorting and removing duplicates turns, say, {1, 137, 137, 500} into {1, 137, 500}, giving
      // the ranges 1–136, 137–499 and 500–500.
      firsts.erase(std::unique(firsts.begin(), firsts.end()), firsts.end());
      std::string joined;
      for (size_t k = 0; k < firsts.size(); ++k) {
        // Each range ends just before the next start, and the last one ends at record 500.
        const int64_t last = k + 1 < firsts.size() ? firsts[k + 1] - 1 : 500;
        joined += testing::WriteRangeToString(genType, firsts[k], last, set.columns, items, 97);
      }
      EXPECT_TRUE(joined == whole) << set.name << " " << genType;
    }
  }
}

TEST(NewTypeRun, ThePreviewIsTheFileStart) {
  for (const ItemSet& set : kItemSets) {
    rowsmith::Setup setup;
    setup.genType = GEN_CSV_QUOTED;
    setup.recordCountText = "5000";
    setup.itemCountText = std::to_string(set.columns);
    setup.items = set.items();
    setup.options.seed = 42;
    FixedClock clock(testing::kMarch5th2024);
    // A preview of 300 records from a run set up for 5000 must equal the first 300 records of a
    // whole run with the same options.
    const RecordPreview preview = PreviewRecords(setup, 300, clock);
    // An empty refusal means the setup was accepted.
    ASSERT_EQ(preview.refusal, "") << set.name;
    const std::string whole = testing::WriteToString(GEN_CSV_QUOTED, 300, set.columns, setup.items,
                                                     kBlock, setup.options);
    EXPECT_TRUE(preview.bytes == whole) << set.name;
  }
}

TEST(NewTypeRun, TheSeedChoosesTheValues) {
  const ItemTable items = NewTypeItems();
  const std::string seed0 = testing::WriteToString(GEN_CSV_QUOTED, 50, 10, items, kBlock, {0});
  // The same seed gives the same bytes, and a different seed gives different bytes.
  EXPECT_EQ(seed0, testing::WriteToString(GEN_CSV_QUOTED, 50, 10, items, kBlock, {0}));
  const std::string seed1 = testing::WriteToString(GEN_CSV_QUOTED, 50, 10, items, kBlock, {1});
  EXPECT_NE(seed0, seed1);
  // The seventeen types keep their own values: only the blanks follow the seed.
  const ItemTable serial = Table({testing::Item(1, DT_SERIAL, 8, 1, 1)});
  // A serial item without blanks writes the same output at seeds 0 and 7.
  EXPECT_EQ(testing::WriteToString(GEN_CSV_QUOTED, 50, 1, serial, kBlock, {0}),
            testing::WriteToString(GEN_CSV_QUOTED, 50, 1, serial, kBlock, {7}));
}

// A seed gives the same bytes in every later version. To make the files anew
// after a deliberate change, run with ROWSMITH_WRITE_GOLDEN=1 and say why in
// the commit.
TEST(NewTypeRun, MatchesTheGoldenFiles) {
  struct Golden {
    ItemSet set;
    uint64_t seed;
    Encoding encoding;
    const char* file;
  };
  const Golden goldens[] = {
      {kItemSets[0], 0, Encoding::Cp932, "new_types_seed0.csv"},
      {kItemSets[0], 20261214, Encoding::Cp932, "new_types_seed20261214.csv"},
      {kItemSets[1], 0, Encoding::Cp932, "people_seed0.csv"},
      {kItemSets[1], 20261214, Encoding::Utf8, "people_seed20261214_utf8.csv"},
  };
  for (const Golden& golden : goldens) {
    OutputOptions options{golden.seed};
    // The encoding is set per golden file, so one of the people files is checked in UTF-8 as well.
    options.encoding = golden.encoding;
    const std::string bytes = testing::WriteToString(GEN_CSV_QUOTED, 200, golden.set.columns,
                                                     golden.set.items(), kBlock, options);
    const std::filesystem::path path = std::filesystem::path(ROWSMITH_GOLDEN_DIR) / golden.file;
    // Only whether the variable is set is checked; when it is, the file is rewritten before being
    // read back, so that run compares against its own output.
    if (std::getenv("ROWSMITH_WRITE_GOLDEN")) {
      std::ofstream(path, std::ios::binary) << bytes;
    }
    const std::string expected = testing::Slurp(path);
    // A golden file that reads back empty fails here rather than being compared.
    ASSERT_FALSE(expected.empty()) << path;
    EXPECT_TRUE(bytes == expected) << path;
  }
}

}  // namespace
}  // namespace rowsmith
