/*
 * Tests the eight-digit record counter, which wraps to zero after 99999999, and the column
 * counter, which shows at least four digits and grows with its value, checking them against
 * printf-style formatting. It also tests the default cells built from both counters and the
 * DecimalLength and WriteSignedDecimal number helpers.
 */
#include <gtest/gtest.h>

#include "engine/default_cells.h"
#include "reference_writer.h"
#include "types/decimal_digits.h"
#include "types/number_text.h"

namespace rowsmith {
namespace {

// Copies exactly ShownCount bytes from Shown(), so the comparison sees only the digits in use and
// not the rest of the buffer.
std::string Shown(const ColumnDigits& digits) {
  return std::string(digits.Shown(), static_cast<size_t>(digits.ShownCount()));
}

TEST(RecordDigits, WrapsPastNinetyNineMillionNineHundredThousand) {
  RecordDigits record(99999998);
  EXPECT_EQ(std::string(record.Digits(), 8), "99999998");
  record.Increment();
  EXPECT_EQ(std::string(record.Digits(), 8), "99999999");
  record.Increment();
  EXPECT_EQ(std::string(record.Digits(), 8), "00000000");
  record.Increment();
  EXPECT_EQ(std::string(record.Digits(), 8), "00000001");
  // A start past eight digits keeps only its last eight: 123456789 shows 23456789.
  EXPECT_EQ(std::string(RecordDigits(123456789).Digits(), 8), "23456789");
}

TEST(ColumnDigits, ShowsAtLeastFourDigitsAndGrows) {
  ColumnDigits column(9999);
  EXPECT_EQ(Shown(column), "9999");
  column.Increment();
  EXPECT_EQ(Shown(column), "10000");
  column.Set(99999999);
  EXPECT_EQ(Shown(column), "99999999");
  column.Increment();
  // Past 99999999 the column wraps to zero and falls back to the four-digit minimum.
  EXPECT_EQ(Shown(column), "0000");
  EXPECT_EQ(Shown(ColumnDigits(12345)), "12345");
  EXPECT_EQ(Shown(ColumnDigits(7)), "0007");
}

TEST(ColumnDigits, CountsLikeFormattingFromScratch) {
  ColumnDigits column(1);
  for (uint64_t c = 1; c <= 120000; ++c) {
    // Compares every value up to 120000 with a from-scratch %04llu, which covers each carry into a
    // longer width (9999 to 10000, 99999 to 100000).
    ASSERT_EQ(Shown(column), testing::Printf("%04llu", static_cast<unsigned long long>(c)));
    column.Increment();
  }
}

TEST(DefaultCells, RecordNumbersPastEightDigitsWrap) {
  testing::StringSink sink;
  BlockBuffer out(sink);
  ASSERT_TRUE(out.Allocate(16));
  RecordDigits record(99999999);
  std::string expected;
  // The reference cells take the unwrapped r, while the written record wraps. Each line is three
  // 15-byte quoted cells, two commas and a newline, 48 bytes in all, so the second line starts at
  // offset 48.
  for (int64_t r = 99999999; r <= 100000001; ++r) {
    AppendDefaultCells(record, 1, 3, true, out);
    out.Append("\n", 1);
    record.Increment();
    std::string line = testing::ReferenceCell(r, 1, true) + testing::ReferenceCell(r, 2, true) +
                       testing::ReferenceCell(r, 3, true);
    // Each joined reference cell carries one byte after the quoted cell; dropping the last one
    // leaves 47 bytes before the newline.
    line.pop_back();
    expected += line + "\n";
  }
  ASSERT_TRUE(out.Flush());
  EXPECT_EQ(sink.bytes, expected);
  EXPECT_EQ(expected.substr(0, 15), "\"99999999.0001\"");
  EXPECT_EQ(expected.substr(48, 15), "\"00000000.0001\"");
}

TEST(DefaultCells, RecordAndColumnPastTheirWidths) {
  testing::StringSink sink;
  BlockBuffer out(sink);
  ASSERT_TRUE(out.Allocate());
  // With first and last column both 12345, one unquoted cell is written. Its record part is cut to
  // eight digits and its column part shows all five digits.
  AppendDefaultCells(RecordDigits(123456789), 12345, 12345, false, out);
  ASSERT_TRUE(out.Flush());
  EXPECT_EQ(sink.bytes, ",23456789.12345");
}

}  // namespace
}  // namespace rowsmith

namespace rowsmith {
namespace {

// For each length d from 1 to 19, both 10^(d-1) and 10^d - 1 must give d. After the loop power is
// 10^19, which, like UINT64_MAX, has 20 digits; 0 counts as one digit.
TEST(DecimalLength, CountsEveryPowerOfTenBoundary) {
  uint64_t power = 1;
  for (int digits = 1; digits <= 19; ++digits) {
    EXPECT_EQ(DecimalLength(power), digits) << power;
    EXPECT_EQ(DecimalLength(power * 10 - 1), digits) << power * 10 - 1;
    power *= 10;
  }
  EXPECT_EQ(DecimalLength(0), 1);
  EXPECT_EQ(DecimalLength(power), 20);
  EXPECT_EQ(DecimalLength(UINT64_MAX), 20);
}

// The zero padding goes after the minus: -1234 with 7 digits gives -0001234. INT64_MIN is included
// because its magnitude has no positive int64_t form.
TEST(WriteSignedDecimal, PadsAfterTheSign) {
  struct Case {
    int64_t value;
    int minDigits;
    const char* text;
  };
  for (const Case& c :
       {Case{0, 0, "0"}, Case{-1234, 7, "-0001234"}, Case{42, 1, "42"},
        Case{INT64_MIN, 0, "-9223372036854775808"}, Case{INT64_MAX, 19, "9223372036854775807"}}) {
    char text[32] = {};
    EXPECT_EQ(std::string(text, WriteSignedDecimal(text, c.value, c.minDigits)), c.text);
  }
}

}  // namespace
}  // namespace rowsmith
