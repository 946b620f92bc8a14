// What the values of the types after the seventeen take: the size estimate
// against the files the engine writes, the one-terabyte limit counting each
// such item at its longest value, and set-ups without them left to the
// original formulas.
#include "engine/value_sizes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/generation_run.h"
#include "engine/run_checks.h"
#include "engine/size_estimate.h"
#include "engine_test_util.h"
#include "model/gen_type.h"
#include "model/messages.h"
#include "platform/cp932.h"
#include "reference_writer.h"
#include "types/type_catalogue.h"

namespace rowsmith {
namespace {

namespace fs = std::filesystem;
using testing::Item;
using testing::ItemWith;
using testing::Table;

ItemDef Named(ItemDef item, std::string_view name) {
  item.params.Set(kNameKey, Cp932Literal(name));
  return item;
}

// The FILE3 example of the README (orders.ini): a serial number named 注文番号,
// 整数 and 選択肢 with blanks.
ItemTable OrderItems() {
  return Table(
      {Named(Item(1, DT_SERIAL, 8, 1, 1), "注文番号"),
       ItemWith(2, DT_INTEGER, "min=-500;max=500;digits=4;unique=1"),
       ItemWith(3, DT_CHOICE,
                Cp932Literal("choices=表|ソフト\\|ウェア|a\\;b;weights=5|3|1;blank=12.5"))});
}

// A customer master as a user builds it in the item dialog: a customer number,
// name and reading, postal code, address, phone, birth date, e-mail and points.
ItemTable CustomerItems() {
  return Table({Named(ItemWith(1, DT_INTEGER, "min=1;max=99999999;unique=1"), "顧客番号"),
                Named(ItemWith(2, DT_FULL_NAME, ""), "氏名"),
                Named(ItemWith(3, DT_NAME_KATAKANA, ""), "カナ"),
                Named(ItemWith(4, DT_REAL_POSTAL_CODE, ""), "郵便番号"),
                Named(ItemWith(5, DT_ADDRESS, ""), "住所"),
                Named(ItemWith(6, DT_LANDLINE, ""), "電話番号"),
                Named(ItemWith(7, DT_BIRTH_DATE, "min_age=18;max_age=80"), "生年月日"),
                Named(ItemWith(8, DT_MAIL_ADDRESS, "unique=1"), "メール"),
                Named(ItemWith(9, DT_INTEGER, "min=0;max=50000;blank=30"), "ポイント")});
}

// The customer master in fixed widths, as a code page 932 file cut by byte offsets.
ItemTable FixedCustomerItems() {
  return Table({ItemWith(1, DT_INTEGER, "min=1;max=99999999;unique=1;width=8"),
                ItemWith(2, DT_FULL_NAME, "width=20"), ItemWith(3, DT_NAME_KATAKANA, "width=30"),
                ItemWith(4, DT_REAL_POSTAL_CODE, "width=8"), ItemWith(5, DT_ADDRESS, ""),
                ItemWith(6, DT_LANDLINE, "width=13"), ItemWith(7, DT_BIRTH_DATE, "")});
}

// Six items as bench/ measures them: 整数, 小数, 日付（範囲） and ランダム文字列
// with blanks, 選択肢 with weights, 日時（範囲）.
ItemTable BenchValueItems() {
  return Table(
      {ItemWith(1, DT_INTEGER, "min=1;max=100000000;unique=1"),
       ItemWith(2, DT_DECIMAL, "min=-1000;max=1000;scale=2"),
       ItemWith(3, DT_DATE_RANGE, "from=2000-01-01;to=2030-12-31;blank=10"),
       ItemWith(4, DT_CHOICE, Cp932Literal("choices=東京|大阪|名古屋|福岡;weights=4|3|2|1")),
       ItemWith(5, DT_RANDOM_STRING, "min=10;max=20;blank=10"),
       ItemWith(6, DT_DATETIME_RANGE, "")});
}

struct EstimateCase {
  const char* name;
  ItemTable (*items)();
  int genType;
  int64_t columns;
  Encoding encoding = Encoding::Cp932;
  bool header = false;
  Quoting quoting = Quoting::AsIs;
  int64_t records = 20000;
};
void PrintTo(const EstimateCase& c, std::ostream* os) {
  *os << c.name;
}

class EstimateAgainstTheFile : public ::testing::TestWithParam<EstimateCase> {};

TEST_P(EstimateAgainstTheFile, IsWithinFivePercent) {
  const EstimateCase& c = GetParam();
  const int64_t records = c.records;
  rowsmith::Setup setup;
  setup.genType = c.genType;
  setup.recordCountText = std::to_string(records);
  setup.itemCountText = std::to_string(c.columns);
  setup.outputNameText = "estimated";
  setup.items = c.items();
  setup.options.encoding = c.encoding;
  setup.options.header = c.header;
  setup.options.quoting = c.quoting;
  setup.options.seed = 20261215;

  FixedClock clock(testing::kMarch5th2024);
  const std::optional<LineSizes> sizes =
      LineSizes::Of(testing::FormatOfMode(setup.genType), c.columns, setup.items, setup.options,
                    clock, records, kEstimateSamples);
  ASSERT_TRUE(sizes);
  const int64_t estimate = sizes->Estimate(records);

  const fs::path root =
      fs::temp_directory_path() / ("rowsmith-estimate-" + std::to_string(::getpid()) + c.name);
  fs::create_directories(root);
  std::atomic<int32_t> busy{1};
  DriveMap drives(root.string());
  testing::ScriptedHost host;
  const RunResult result = GenerateThreadProc(setup, busy, host, {clock, drives});
  ASSERT_EQ(result.outcome, RunOutcome::Done);
  const auto real = static_cast<int64_t>(fs::file_size(root / result.completedName.substr(3)));
  fs::remove_all(root);

  EXPECT_NEAR(static_cast<double>(estimate), static_cast<double>(real),
              0.05 * static_cast<double>(real))
      << "estimate " << estimate << ", file " << real;
  EXPECT_FALSE(sizes->ExceedsLimit(records));
}

INSTANTIATE_TEST_SUITE_P(
    Setups, EstimateAgainstTheFile,
    ::testing::Values(
        // 1,000 records, as the README has them: 整数 holds 1,001 unique values.
        EstimateCase{"Orders", OrderItems, GEN_CSV_QUOTED, 3, Encoding::Cp932, false, Quoting::AsIs,
                     1000},
        EstimateCase{"OrdersWithHeaderInUtf8", OrderItems, GEN_CSV_BARE, 3, Encoding::Utf8Bom, true,
                     Quoting::Rfc4180, 1000},
        EstimateCase{"Customers", CustomerItems, GEN_CSV_QUOTED, 9, Encoding::Cp932, true},
        EstimateCase{"CustomersInUtf8", CustomerItems, GEN_CSV_BARE, 9, Encoding::Utf8, true},
        EstimateCase{"CustomersInEucJp", CustomerItems, GEN_CSV_QUOTED, 9, Encoding::EucJpMs},
        EstimateCase{"CustomersWithColumnsBetween", CustomerItems, GEN_CSV_QUOTED, 14},
        EstimateCase{"CustomersFixed", FixedCustomerItems, GEN_TEXT_ITEMS, 7},
        EstimateCase{"CustomersFixedInUtf8", FixedCustomerItems, GEN_TEXT_ITEMS, 7, Encoding::Utf8},
        EstimateCase{"BenchValues", BenchValueItems, GEN_CSV_QUOTED, 6},
        EstimateCase{"People", testing::PeopleItems, GEN_CSV_QUOTED, 19, Encoding::Utf8, true},
        EstimateCase{"NewTypes", testing::NewTypeItems, GEN_TEXT_ITEMS, 10}),
    [](const ::testing::TestParamInfo<EstimateCase>& test) {
      return std::string(test.param.name);
    });

// Without items of the newer types, or in a mode that writes no items, the
// window and the run keep the original formulas.
TEST(LineSizes, LeaveTheOriginalFormulasToSetUpsWithoutNewTypes) {
  FixedClock clock(testing::kMarch5th2024);
  const OutputOptions options;
  for (int genType : {GEN_CSV_QUOTED, GEN_CSV_BARE, GEN_TEXT_ITEMS}) {
    EXPECT_FALSE(LineSizes::Of(testing::FormatOfMode(genType), 40000, testing::MixedItems(),
                               options, clock, 10, 10));
    // Items of the newer types numbered past the columns are never written.
    EXPECT_FALSE(
        LineSizes::Of(testing::FormatOfMode(genType), 1, OrderItems(), options, clock, 10, 10));
    EXPECT_TRUE(
        LineSizes::Of(testing::FormatOfMode(genType), 2, OrderItems(), options, clock, 10, 10));
  }
  for (int genType : {GEN_CSV_EASY, GEN_TEXT_ZERO, GEN_TEXT_SPACE, GEN_TEXT_RANDOM}) {
    EXPECT_FALSE(
        LineSizes::Of(testing::FormatOfMode(genType), 9, CustomerItems(), options, clock, 10, 10));
  }
}

struct LimitCase {
  const char* name;
  int genType;
  ItemTable items;
  int64_t columns;
  int64_t records;
  bool refused;
};
void PrintTo(const LimitCase& c, std::ostream* os) {
  *os << c.name;
}

ItemTable WideIntegers(int count) {
  ItemTable items;
  for (int k = 1; k <= count; ++k) items.Add(ItemWith(k, DT_INTEGER, "max=9;width=4000"));
  return items;
}

ItemTable ShortIntegers(int count) {
  ItemTable items;
  for (int k = 1; k <= count; ++k) items.Add(ItemWith(k, DT_INTEGER, "max=9"));
  return items;
}

class SizeLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(SizeLimit, CountsEachNewItemAtItsLongestValueAndNeverBelowSixteen) {
  const LimitCase& c = GetParam();
  rowsmith::Setup setup;
  setup.genType = c.genType;
  setup.recordCountText = std::to_string(c.records);
  setup.itemCountText = std::to_string(c.columns);
  setup.outputNameText = "limit";
  setup.items = c.items;
  const SetupCheck check = CheckRunSetup(setup, FixedClock(testing::kMarch5th2024));
  ASSERT_EQ(check.refusal.has_value(), c.refused) << (check.refusal ? check.refusal->message : "");
  if (c.refused) {
    EXPECT_EQ(check.refusal->message, msg::kSizeOverLimit);
    EXPECT_TRUE(check.refusal->sizeOverLimit);
  }
  // The window judges by the same sizes.
  FixedClock clock(0);
  const std::optional<LineSizes> sizes =
      LineSizes::Of(testing::FormatOfMode(c.genType), c.columns, c.items, {}, clock, c.records, 0);
  EXPECT_EQ(sizes ? sizes->ExceedsLimit(c.records) : ExceedsSizeLimit(c.records, c.columns),
            c.refused);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SizeLimit,
    ::testing::Values(
        // 1,000 columns of 4,000 bytes: 248 TB, where 16 bytes a column gave 0.99 TB.
        LimitCase{"ThousandWideColumns", GEN_TEXT_ITEMS, WideIntegers(1000), 1000, 62000000, true},
        // One such column at the most records a box takes: 8.6 TB.
        LimitCase{"OneWideColumn", GEN_TEXT_ITEMS, WideIntegers(1), 1, 2147483647, true},
        // 4,000 bytes and the line's one: 10^12 is reached at record 249,937,516.
        LimitCase{"OneWideColumnJustUnder", GEN_TEXT_ITEMS, WideIntegers(1), 1, 249937515, false},
        LimitCase{"OneWideColumnAtTheLimit", GEN_TEXT_ITEMS, WideIntegers(1), 1, 249937516, true},
        // Short values still count 16 bytes: the edge of the original formula stays.
        LimitCase{"ShortValuesBelowTheEdge", GEN_CSV_QUOTED, ShortIntegers(39), 39, 1599999999,
                  false},
        LimitCase{"ShortValuesAtTheEdge", GEN_TEXT_ITEMS, ShortIntegers(39), 39, 1600000000, true}),
    [](const ::testing::TestParamInfo<LimitCase>& test) { return std::string(test.param.name); });

TEST(LongestValueBytes, IsTheLongestValueInTheOutputEncoding) {
  const OutputOptions cp932;
  const OutputOptions utf8{.encoding = Encoding::Utf8};
  EXPECT_EQ(LongestValueBytes(ItemWith(1, DT_INTEGER, "min=-500;max=500;digits=4"), cp932), 5u);
  EXPECT_EQ(LongestValueBytes(ItemWith(1, DT_INTEGER, "min=0;max=9999999999;width=9"), cp932), 10u);
  const ItemDef choice = ItemWith(1, DT_CHOICE, Cp932Literal("choices=表札|a"));
  EXPECT_EQ(LongestValueBytes(choice, cp932), 4u);
  EXPECT_EQ(LongestValueBytes(choice, utf8), 6u);
  EXPECT_EQ(LongestValueBytes(Item(1, DT_STRING, 0, 0, 0, "abc"), cp932), 3u);
  ItemDef reversed = Item(1, DT_INTEGER);
  reversed.params.Set("min", "5");
  reversed.params.Set("max", "1");
  EXPECT_FALSE(LongestValueBytes(reversed, cp932));
  ItemDef inert = Item(1, FirstCodeWithoutType());
  inert.inertType = true;
  EXPECT_FALSE(LongestValueBytes(inert, cp932));
}

}  // namespace
}  // namespace rowsmith
