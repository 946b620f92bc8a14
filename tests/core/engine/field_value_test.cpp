/*
 * Tests the generator that appends one item's value for a given record number to a block buffer.
 * It covers serial numbers that wrap at ten to the item's length, phone and postal codes cut from
 * the record's digits, cycling kana and alphanumeric strings, prefectures, dates and times read
 * from a clock, and text copied as it is. ValuesOf runs a one-item table for a list of records and
 * joins the results with a separator. The table-driven cases compare against the CP932 form of
 * their UTF-8 text, and the clock doubles show that the clock is read for every value but
 * converted only when its second changes.
 */
#include "engine/field_value.h"

#include <gtest/gtest.h>

#include "engine_test_util.h"
#include "model/data_type.h"
#include "platform/cp932.h"
#include "types/serials.h"

namespace rowsmith {
namespace {

using testing::Item;
using testing::kMarch5th2024;
using testing::Table;

// The 64-byte block is small, so longer values pass through more than one block on their way to
// the sink. The separator goes between values, never before the first, and the generator is always
// given column 0.
std::string ValuesOf(const ItemDef& item, std::initializer_list<uint64_t> records,
                     const Clock& clock, const char* separator = "|") {
  ItemTable table = Table({item});
  FieldValueGenerator generator(table, clock);
  testing::StringSink sink;
  BlockBuffer out(sink);
  EXPECT_TRUE(out.Allocate(64));
  bool first = true;
  for (uint64_t record : records) {
    if (!first) out.Append(separator, std::strlen(separator));
    first = false;
    generator.AppendFieldValue(record, 0, out);
  }
  EXPECT_TRUE(out.Flush());
  return sink.bytes;
}

// Uses a fixed clock at kMarch5th2024, which is why the date and time cases expect 2024/03/05
// 07:08:09.
std::string ValuesOf(const ItemDef& item, std::initializer_list<uint64_t> records) {
  FixedClock clock(kMarch5th2024);
  return ValuesOf(item, records, clock);
}

// Holds the item's fields, the record asked for, and the expected text in UTF-8; the test converts
// that text with Cp932Literal before comparing.
struct ValueCase {
  int32_t code;
  int32_t dataLen, initValue, increment;
  uint64_t record;
  const char* expectedUtf8;
};

class AppendFieldValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(AppendFieldValueTest, AppendsTheValueOfTheRecord) {
  const ValueCase& c = GetParam();
  ItemDef item = Item(1, c.code, c.dataLen, c.initValue, c.increment);
  EXPECT_EQ(ValuesOf(item, {c.record}), Cp932Literal(c.expectedUtf8));
}

// Worked examples: a serial of length 3, start 100 and step 5 gives 100 + 5 × 16 = 180 at record
// 17. Record 100000001 at length 8 wraps back to 1. Phone record 123456789 uses only its last
// eight digits. Hiragana record 17 repeats record 1. The fixed serial pads to its length, the
// plain serial does not, and type codes outside the table append nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, AppendFieldValueTest,
    ::testing::Values(
        ValueCase{DT_SERIAL, 8, 1, 1, 1, "1"}, ValueCase{DT_SERIAL, 8, 1, 1, 2, "2"},
        ValueCase{DT_SERIAL, 8, 1, 1, 17, "17"}, ValueCase{DT_SERIAL_FIXED, 8, 1, 1, 1, "00000001"},
        ValueCase{DT_SERIAL_FIXED, 8, 1, 1, 17, "00000017"},
        ValueCase{DT_SERIAL, 3, 100, 5, 1, "100"}, ValueCase{DT_SERIAL, 3, 100, 5, 2, "105"},
        ValueCase{DT_SERIAL, 3, 100, 5, 17, "180"},
        ValueCase{DT_SERIAL_FIXED, 3, 100, 5, 17, "180"},
        ValueCase{DT_SERIAL, 8, 1, 1, 100000001, "1"},
        ValueCase{DT_SERIAL_FIXED, 9, 1, 1, 1, "000000001"},
        ValueCase{DT_SERIAL, 4, 7, 0, 12345, "7"}, ValueCase{DT_PHONE, 0, 0, 0, 1, "03-0000-0001"},
        ValueCase{DT_PHONE, 0, 0, 0, 17, "03-0000-0017"},
        ValueCase{DT_PHONE, 0, 0, 0, 10000, "03-0001-0000"},
        ValueCase{DT_PHONE, 0, 0, 0, 123456789, "03-2345-6789"},
        ValueCase{DT_POSTAL, 0, 0, 0, 2, "000-0002"},
        ValueCase{DT_POSTAL, 0, 0, 0, 12345678, "234-5678"},
        ValueCase{DT_POSTAL, 0, 0, 0, 10000000, "000-0000"},
        ValueCase{DT_HIRAGANA, 0, 0, 0, 1, "あいうえお"},
        ValueCase{DT_HIRAGANA, 0, 0, 0, 2, "かきくけこ"},
        ValueCase{DT_HIRAGANA, 0, 0, 0, 16, "ゃゅょっ"},
        ValueCase{DT_HIRAGANA, 0, 0, 0, 17, "あいうえお"},
        ValueCase{DT_KATAKANA, 0, 0, 0, 1, "アイウエオ"},
        ValueCase{DT_KATAKANA, 0, 0, 0, 16, "ヴャュョ"},
        ValueCase{DT_HALF_KANA, 0, 0, 0, 2, "ｶｷｸｹｺ"}, ValueCase{DT_HALF_KANA, 0, 0, 0, 16, "ｳﾞｬｭｮ"},
        ValueCase{DT_FULL_ALNUM, 0, 0, 0, 1, "ＡＢＣＤＥＦＧ"},
        ValueCase{DT_FULL_ALNUM, 0, 0, 0, 9, "１２３４５６７８９０"},
        ValueCase{DT_FULL_ALNUM, 0, 0, 0, 17, "ｖｗｘｙｚ"},
        ValueCase{DT_HALF_ALNUM, 0, 0, 0, 2, "HIJKLMN"},
        ValueCase{DT_HALF_ALNUM, 0, 0, 0, 9, "1234567890"},
        ValueCase{DT_PREFECTURE, 0, 0, 0, 1, "北海道"},
        ValueCase{DT_PREFECTURE, 0, 0, 0, 17, "石川県"},
        ValueCase{DT_PREFECTURE, 0, 0, 0, 47, "沖縄県"},
        ValueCase{DT_PREFECTURE, 0, 0, 0, 48, "北海道"},
        ValueCase{DT_DATE1, 0, 0, 0, 1, "2024/03/05"}, ValueCase{DT_DATE2, 0, 0, 0, 1, "20240305"},
        ValueCase{DT_TIME1, 0, 0, 0, 1, "07:08:09"}, ValueCase{DT_TIME2, 0, 0, 0, 1, "070809"},
        ValueCase{DT_DATETIME1, 0, 0, 0, 1, "2024/03/05 07:08:09"},
        ValueCase{DT_DATETIME2, 0, 0, 0, 1, "20240305070809"},
        // Not a type code: nothing at all.
        ValueCase{0, 8, 1, 1, 1, ""}, ValueCase{9999, 8, 1, 1, 1, ""},
        ValueCase{-1, 8, 1, 1, 1, ""}));

// The expected text holds records 1 to 5 joined by "|".
struct SequenceCase {
  int32_t code;
  int32_t dataLen, initValue, increment;
  const char* expected;  // records 1 to 5
};

class SerialSequenceTest : public ::testing::TestWithParam<SequenceCase> {};

// A value depends on its record alone: asking for records 5 down to 1 in one generator gives what
// five separate generators give, so no state carries from call to call.
TEST_P(SerialSequenceTest, WrapsAtTenToTheLength) {
  const SequenceCase& c = GetParam();
  ItemDef item = Item(1, c.code, c.dataLen, c.initValue, c.increment);
  EXPECT_EQ(ValuesOf(item, {1, 2, 3, 4, 5}), c.expected);
  // Record by record or out of order, a record always gets the same value.
  EXPECT_EQ(ValuesOf(item, {5, 4, 3, 2, 1}), ValuesOf(item, {5}) + "|" + ValuesOf(item, {4}) + "|" +
                                                 ValuesOf(item, {3}) + "|" + ValuesOf(item, {2}) +
                                                 "|" + ValuesOf(item, {1}));
}

// Worked examples: length 2 from 98 gives 98, 99, then 100 mod 100 = 0. Length 0 makes every value
// 0. A start of 1042 at length 3 gives 42. A step of -1 from 2 at length 1 gives 2, 1, 0, then -1
// and -2 wrap to 9 and 8.
INSTANTIATE_TEST_SUITE_P(
    Sequences, SerialSequenceTest,
    ::testing::Values(SequenceCase{DT_SERIAL_FIXED, 2, 98, 1, "98|99|00|01|02"},
                      SequenceCase{DT_SERIAL, 2, 98, 1, "98|99|0|1|2"},
                      SequenceCase{DT_SERIAL, 0, 5, 3, "0|0|0|0|0"},
                      SequenceCase{DT_SERIAL_FIXED, 0, 5, 3, "0|0|0|0|0"},
                      SequenceCase{DT_SERIAL, 1, 7, 1, "7|8|9|0|1"},
                      SequenceCase{DT_SERIAL, 3, 98, 1, "98|99|100|101|102"},
                      SequenceCase{DT_SERIAL, 3, 998, 1, "998|999|0|1|2"},
                      SequenceCase{DT_SERIAL_FIXED, 1, 7, 1, "7|8|9|0|1"},
                      SequenceCase{DT_SERIAL_FIXED, 3, 42, 0, "042|042|042|042|042"},
                      SequenceCase{DT_SERIAL, 3, 1042, 0, "42|42|42|42|42"},
                      // Lengths past the table behave as 9 digits, below it as 0.
                      SequenceCase{DT_SERIAL_FIXED, 12, 999999998, 1,
                                   "999999998|999999999|000000000|000000001|000000002"},
                      SequenceCase{DT_SERIAL, 2147483647, 2147483647, 1,
                                   "147483647|147483648|147483649|147483650|147483651"},
                      SequenceCase{DT_SERIAL, -3, 5, 1, "0|0|0|0|0"},
                      // Negative start or step count down and wrap into 0 .. 10^length - 1.
                      SequenceCase{DT_SERIAL, 1, 2, -1, "2|1|0|9|8"},
                      SequenceCase{DT_SERIAL_FIXED, 3, -1, 1, "999|000|001|002|003"},
                      SequenceCase{DT_SERIAL_FIXED, 9, -2147483647 - 1, -2147483647 - 1,
                                   "852516352|705032704|557549056|410065408|262581760"}));

// Record numbers past eight digits keep their last eight, so record 100000000 gives 0000-0000 and
// postal record 10000000 gives 000-0000.
TEST(AppendFieldValue, RecordDigitsCarryRecordByRecord) {
  EXPECT_EQ(ValuesOf(Item(1, DT_PHONE), {9999, 10000, 99999999, 100000000, 100000001}),
            "03-0000-9999|03-0001-0000|03-9999-9999|03-0000-0000|03-0000-0001");
  EXPECT_EQ(ValuesOf(Item(1, DT_POSTAL), {9999999, 10000000, 10000001, 5}),
            "999-9999|000-0000|000-0001|000-0005");
}

TEST(SerialValue, StaysExactForHugeRecordNumbers) {
  // 1 + 3 * (10^18 - 1) modulo 10^9, without overflowing on the way.
  EXPECT_EQ(SerialValue(9, 1, 3, 1000000000000000000ULL), 999999998u);
  // For these arguments, UINT64_MAX and its remainder mod 10^9 give the same value, so the huge
  // record number changes nothing beyond that remainder.
  EXPECT_EQ(SerialValue(9, -1, -1, UINT64_MAX), SerialValue(9, -1, -1, UINT64_MAX % 1000000000));
}

// Quotes, a comma and a double-byte character come out unchanged, with no quoting added. A missing
// text gives empty values, leaving only the separator.
TEST(AppendFieldValue, StringIsCopiedByteForByte) {
  std::string text = Cp932Literal("\"a,b\"表");
  EXPECT_EQ(ValuesOf(Item(1, DT_STRING, 0, 0, 0, text), {1, 2}), text + "|" + text);
  EXPECT_EQ(ValuesOf(Item(1, DT_STRING), {1, 2}), "|");
}

TEST(AppendFieldValue, LongStringsStreamThroughASmallBlock) {
  std::string text(5000, 'x');
  // Each value is 5000 bytes, far past the 64-byte block, and the separator is empty so the two
  // copies join directly.
  EXPECT_EQ(ValuesOf(Item(1, DT_STRING, 0, 0, 0, text), {1, 2}, FixedClock(0), ""), text + text);
}

// A clock that moves one second at every reading.
class TickingClock final : public Clock {
 public:
  // Returns the current second and then moves on one; now_ is mutable because NowSeconds is const.
  int64_t NowSeconds() const override { return now_++; }
  // Converts through FixedClock, so local time follows the same rules as in the other tests.
  LocalTime ToLocal(int64_t seconds) const override { return FixedClock(seconds).ToLocal(seconds); }

 private:
  mutable int64_t now_ = kMarch5th2024;
};

TEST(AppendFieldValue, DatesFollowTheClockAtEveryValue) {
  TickingClock clock;
  // Record 1, asked for twice, gives two different times, so the clock is read for each value, not
  // once per record.
  EXPECT_EQ(ValuesOf(Item(1, DT_TIME1), {1, 1, 2}, clock), "07:08:09|07:08:10|07:08:11");
}

TEST(AppendFieldValue, ClockIsConvertedOnlyWhenTheSecondChanges) {
  struct CountingClock final : Clock {
    int64_t NowSeconds() const override { return kMarch5th2024; }
    LocalTime ToLocal(int64_t seconds) const override {
      ++conversions;
      return FixedClock(seconds).ToLocal(seconds);
    }
    mutable int conversions = 0;
  } clock;
  // The clock always reports the same second, so three values need only the single ToLocal call
  // counted below.
  EXPECT_EQ(ValuesOf(Item(1, DT_DATETIME2), {1, 2, 3}, clock),
            "20240305070809|20240305070809|20240305070809");
  EXPECT_EQ(clock.conversions, 1);
}

}  // namespace
}  // namespace rowsmith
