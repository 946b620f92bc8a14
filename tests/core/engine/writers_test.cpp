// Every writer, byte for byte: the known small files, then the plain reference
// on sizes around the block, the column widths and the record counts that matter.
#include <gtest/gtest.h>

#include "engine_test_util.h"
#include "platform/cp932.h"
#include "reference_writer.h"

namespace rowsmith {
namespace {

using testing::Item;
using testing::MixedItems;
using testing::ReferenceFile;
using testing::Table;
using testing::WriteToString;

// Concatenates text the given number of times; zero or a negative count gives an empty string.
std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST(WriteCsvEasy, ThreeColumnsMakeA49ByteLine) {
  const std::string line = "\"00000001.0001\",\"00000001.0002\",\"00000001.0003\"\r\n";
  // Each default cell is 13 characters plus two quotes, so 15 bytes: three cells, two commas and
  // CRLF make 45 + 2 + 2 = 49.
  ASSERT_EQ(line.size(), 49u);
  EXPECT_EQ(WriteToString(1, 1, 3), line);
  // With one column only the record part of the cell changes, so record 2 gives 00000002.0001.
  EXPECT_EQ(WriteToString(1, 2, 1), "\"00000001.0001\"\r\n\"00000002.0001\"\r\n");
}

TEST(WriteTextZero, FiveCharactersThreeRecordsMake21Bytes) {
  // Mode 4 writes one zero per column and then CRLF, so 5 + 2 bytes for each of 3 records is 21.
  EXPECT_EQ(WriteToString(4, 3, 5), Repeat("00000\r\n", 3));
  EXPECT_EQ(WriteToString(5, 2, 1), " \r\n \r\n");
}

TEST(WriteTextRandom, StartsFromStateOneInEveryRun) {
  EXPECT_EQ(WriteToString(6, 2, 5), "P1kAl\r\nMiG2K\r\n");
  // Two records of 5 give the same ten characters as one record of 10, so line breaks do not
  // disturb the random stream, and each call starts it from the same state.
  EXPECT_EQ(WriteToString(6, 1, 10), "P1kAlMiG2K\r\n");
}

TEST(WriteCsvBare, EmptyTableGivesDefaultCells) {
  // Mode 3 writes the same default cells as mode 1, only without the quotes.
  EXPECT_EQ(WriteToString(3, 1, 3), "00000001.0001,00000001.0002,00000001.0003\r\n");
}

TEST(WriteCsvQuoted, ItemColumnsGetQuotedValues) {
  ItemTable items = Table({Item(2, DT_SERIAL_FIXED, 4, 1, 1)});
  // Only column 2 takes the serial item's values, 0001 and then 0002; columns 1 and 3 keep their
  // default cells.
  EXPECT_EQ(WriteToString(2, 2, 3, items),
            "\"00000001.0001\",\"0001\",\"00000001.0003\"\r\n"
            "\"00000002.0001\",\"0002\",\"00000002.0003\"\r\n");
}

TEST(WriteCsvQuoted, ItemsPastTheColumnCountAreNeverWritten) {
  ItemTable items = Table({Item(5, DT_PHONE)});
  // An item numbered 5 in a three-column run changes nothing, so the output equals a run with an
  // empty table.
  EXPECT_EQ(WriteToString(2, 1, 3), WriteToString(2, 1, 3, items));
}

TEST(WriteCsvQuoted, TheEarlierOfTwoItemsWithOneNumberWins) {
  ItemTable items = Table({Item(1, DT_HALF_ALNUM), Item(1, DT_PHONE)});
  // Both items claim column 1, and the value written is the half-width item's ABCDEFG.
  EXPECT_EQ(WriteToString(2, 1, 1, items), "\"ABCDEFG\"\r\n");
}

TEST(WriteCsvQuoted, UnknownTypeGivesAnEmptyQuotedField) {
  // Code 18 from a file of the older formats names no type there.
  ItemDef fromOldFile = Item(2, 18);
  fromOldFile.inertType = true;
  ItemTable items = Table({Item(1, 0), fromOldFile});
  // Type code 0 and the inert item both give empty cells: "" in mode 2, and nothing on either side
  // of the comma in mode 3.
  EXPECT_EQ(WriteToString(2, 1, 2, items), "\"\",\"\"\r\n");
  EXPECT_EQ(WriteToString(3, 1, 2, items), ",\r\n");
}

TEST(WriteCsvBare, ValuesAreWrittenUnescaped) {
  ItemTable items = Table({Item(1, DT_STRING, 0, 0, 0, "a,\"b\"")});
  // The comma and quotes inside the value are copied as they stand, so a two-column line reads as
  // if it had three fields.
  EXPECT_EQ(WriteToString(3, 1, 2, items), "a,\"b\",00000001.0002\r\n");
}

TEST(WriteTextItems, PositionsWithoutItemsTakeNoRoom) {
  ItemTable items = Table({Item(3, DT_POSTAL), Item(1, DT_SERIAL_FIXED, 5, 1, 1)});
  // Mode 7 joins item values with no separator: 00001 from column 1, nothing from the empty column
  // 2, then 000-0001 from column 3.
  EXPECT_EQ(WriteToString(7, 2, 3, items), "00001000-0001\r\n00002000-0002\r\n");
  // With no items at all, each record is only its CRLF.
  EXPECT_EQ(WriteToString(7, 3, 3), "\r\n\r\n\r\n");
}

TEST(WriteTextItems, RowTablesAndDatesAtAFixedClock) {
  ItemTable items = Table({Item(1, DT_PREFECTURE), Item(2, DT_DATETIME1), Item(3, DT_HALF_KANA)});
  // The date and time come from the fixed clock the helper uses, so the expected line is the same
  // on every run.
  EXPECT_EQ(WriteToString(7, 1, 3, items), Cp932Literal("北海道2024/03/05 07:08:09ｱｲｳｴｵ\r\n"));
}

// Writers against the plain reference.
struct SizeCase {
  int genType;
  int64_t records;
  int64_t columns;
  // Buffer size handed to the writer; values as small as 1 or 7 make it flush many times within a
  // single line.
  size_t blockBytes;
};

class MatchesReference : public ::testing::TestWithParam<SizeCase> {};

TEST_P(MatchesReference, ByteForByte) {
  const SizeCase& c = GetParam();
  ItemTable items = MixedItems();
  std::string written = WriteToString(c.genType, c.records, c.columns, items, c.blockBytes);
  std::string expected = ReferenceFile(c.genType, c.records, c.columns, items);
  // Sizes are compared first so that a length mismatch reports two numbers, and the contents are
  // then compared as a bool so that a failure does not print strings that can run to megabytes.
  ASSERT_EQ(written.size(), expected.size());
  EXPECT_TRUE(written == expected);
}

constexpr size_t kBlock = BlockBuffer::kBlockBytes;

// 21,399 lines of 49 bytes are 1,048,551 bytes, 25 short of 1,048,576, so 21,400 lines is the
// first count to cross into a second block. Column counts such as kBlock + 3 make a single line
// longer than one block, and block sizes of 1, 7 and 100 force flushes inside cells.
INSTANTIATE_TEST_SUITE_P(Sizes, MatchesReference,
                         ::testing::ValuesIn(std::vector<SizeCase>{
                             // Around the block: 21,399 three-column lines are just under 1 MiB.
                             {1, 21399, 3, kBlock},
                             {1, 21400, 3, kBlock},
                             {1, 21401, 3, kBlock},
                             {1, 99, 3, kBlock},
                             {1, 100, 3, kBlock},
                             {1, 150, 7, kBlock},
                             {1, 250, 2, kBlock},
                             {1, 3, 9999, kBlock},
                             {1, 3, 10000, kBlock},
                             {1, 2, 10001, kBlock},
                             {1, 2, 70000, kBlock},
                             {1, 37, 11, 1},
                             {1, 5, 3000, 100},
                             {2, 250, 14, kBlock},
                             {2, 3, 10001, kBlock},
                             {2, 40, 13, 7},
                             {2, 60, 20000, kBlock},
                             {3, 250, 14, kBlock},
                             {3, 3, 10001, kBlock},
                             {3, 40, 13, 7},
                             // Past the memory for ready-made cells: the rest go cell by cell.
                             {3, 2, 80000, kBlock},
                             {4, 3, 1, kBlock},
                             {4, 1000, 4095, kBlock},
                             {4, 300, 4096, kBlock},
                             {4, 2, int64_t(kBlock) + 3, kBlock},
                             {4, 9, 9999, 100},
                             {4, 3, 8388, 100},
                             {5, 150, 10000, kBlock},
                             {5, 2, 2 * int64_t(kBlock) - 2, kBlock},
                             {6, 150, 100, kBlock},
                             {6, 3, 10001, 1},
                             {6, 2, int64_t(kBlock) + 5, kBlock},
                             {6, 5000, 1, kBlock},
                             {7, 250, 14, kBlock},
                             {7, 3, 10001, kBlock},
                             {7, 40, 13, 7},
                             {7, 21000, 9, kBlock},
                         }));

}  // namespace
}  // namespace rowsmith
