// Records at any position: a run cut into ranges, each written on its own,
// gives the whole run's bytes when the ranges are joined in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>

#include "engine/crt_random.h"
#include "engine/output_name.h"
#include "engine/record_builder.h"
#include "engine/run_part.h"
#include "engine_test_util.h"
#include "model/gen_type.h"
#include "reference_writer.h"

namespace rowsmith {
namespace {

using testing::kMarch5th2024;
using testing::MixedItems;
using testing::ReferenceFile;
using testing::StringSink;
using testing::WriteRangeToString;

// Discard(n) must leave the state exactly where n calls to Next() would, for counts around 8 and
// 64 and one past 2^20.
TEST(CrtRandomDiscard, LandsWhereSingleDrawsLand) {
  for (uint64_t draws :
       {0ull, 1ull, 2ull, 3ull, 7ull, 8ull, 9ull, 63ull, 64ull, 1000ull, (1ull << 20) + 3}) {
    CrtRandom stepped;
    for (uint64_t k = 0; k < draws; ++k) stepped.Next();
    CrtRandom jumped;
    jumped.Discard(draws);
    EXPECT_EQ(jumped.State(), stepped.State()) << draws;
  }
}

// The generator's state runs through all 2^32 values before it repeats, so a
// jump of 2^32 draws must come back to where it started, and the rest of a
// longer jump is all that counts.
TEST(CrtRandomDiscard, JumpsPastTheWholePeriod) {
  for (uint64_t extra : {0ull, 1ull, 12345ull}) {
    CrtRandom near;
    near.Discard(extra);
    for (uint64_t periods : {1ull, 3ull, 1ull << 20}) {
      CrtRandom far;
      // Whole periods added to `extra` must change nothing.
      far.Discard((periods << 32) + extra);
      EXPECT_EQ(far.State(), near.State()) << periods << " " << extra;
    }
  }
}

struct RangeCase {
  int genType;
  int64_t records;
  int64_t columns;
  // Write buffer size passed to WriteRangeToString; sizes far below kBlock make a record span many
  // flushes.
  size_t blockBytes;
};

class RangesJoinToTheWholeRun : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangesJoinToTheWholeRun, ForRandomSplits) {
  const RangeCase& c = GetParam();
  const ItemTable items = MixedItems();
  const std::string whole = ReferenceFile(c.genType, c.records, c.columns, items);
  // Seeded from the case so each case's cut points are fixed from run to run.
  std::mt19937_64 random(static_cast<uint64_t>(c.genType * 1000 + c.columns));
  for (int split = 0; split < 8; ++split) {
    // Cut points at random, always including single-record ranges at the ends.
    std::vector<int64_t> firsts{1, 2, c.records};
    std::uniform_int_distribution<int64_t> anywhere(1, c.records);
    for (int k = 0; k < split; ++k) firsts.push_back(anywhere(random));
    std::sort(firsts.begin(), firsts.end());
    // Duplicate cut points would give an empty range, so they are dropped.
    firsts.erase(std::unique(firsts.begin(), firsts.end()), firsts.end());
    std::string joined;
    for (size_t k = 0; k < firsts.size(); ++k) {
      // Each range ends just before the next one starts; the last ends at the final record.
      int64_t last = k + 1 < firsts.size() ? firsts[k + 1] - 1 : c.records;
      joined += WriteRangeToString(c.genType, firsts[k], last, c.columns, items, c.blockBytes);
    }
    // Sizes are compared first for a short message, and == inside ASSERT_TRUE keeps gtest from
    // printing both whole files when they differ.
    ASSERT_EQ(joined.size(), whole.size()) << "split " << split;
    ASSERT_TRUE(joined == whole) << "split " << split;
  }
}

constexpr size_t kBlock = BlockBuffer::kBlockBytes;

// Each GenType from 1 to 7 runs with the full block and, mostly, with a tiny one.
INSTANTIATE_TEST_SUITE_P(EveryGenType, RangesJoinToTheWholeRun,
                         ::testing::ValuesIn(std::vector<RangeCase>{
                             {1, 400, 3, kBlock},
                             {1, 60, 12, 50},
                             {2, 300, 14, kBlock},
                             {2, 40, 13, 7},
                             {3, 300, 14, kBlock},
                             {3, 40, 12, 7},
                             {4, 300, 9, kBlock},
                             {4, 30, 300, 100},
                             {5, 300, 9, kBlock},
                             {6, 300, 37, kBlock},
                             {6, 300, 1, kBlock},
                             {6, 20, 5000, 64},
                             {7, 300, 14, kBlock},
                             {7, 40, 13, 7},
                         }),
                         [](const ::testing::TestParamInfo<RangeCase>& param) {
                           const RangeCase& c = param.param;
                           return "GenType" + std::to_string(c.genType) + "_" +
                                  std::to_string(c.records) + "x" + std::to_string(c.columns) +
                                  "_block" + std::to_string(c.blockBytes);
                         });

// Builders asked for records out of order still give each record its own bytes.
class RecordsInAnyOrder : public ::testing::TestWithParam<int> {};

// Each CRLF-ended line of the reference file is one record. Built out of order and repeated, each
// record must still equal its line, so the builder carries no state from one record to the next.
TEST_P(RecordsInAnyOrder, BuildEachRecordAsTheRunHasIt) {
  const int genType = GetParam();
  const ItemTable items = MixedItems();
  const int64_t records = 50;
  const int64_t columns = 13;
  const std::string whole = ReferenceFile(genType, records, columns, items);
  std::vector<std::string> lines;
  for (size_t at = 0; at < whole.size();) {
    size_t end = whole.find("\r\n", at) + 2;
    lines.push_back(whole.substr(at, end - at));
    at = end;
  }
  ASSERT_EQ(lines.size(), static_cast<size_t>(records));

  FixedClock clock(kMarch5th2024);
  auto builder = MakeRecordBuilder({testing::FormatOfMode(genType), columns, items, clock});
  for (int64_t record : {50, 49, 1, 2, 3, 17, 16, 50, 1}) {
    StringSink sink;
    // A fresh sink and buffer per record, so `sink.bytes` holds only that record.
    BlockBuffer out(sink);
    ASSERT_TRUE(out.Allocate());
    builder->Build(record, out);
    ASSERT_TRUE(out.Flush());
    EXPECT_EQ(sink.bytes, lines[static_cast<size_t>(record - 1)]) << record;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryGenType, RecordsInAnyOrder, ::testing::Range(1, 8));

// Record numbers past the eight digits a default cell shows, and far into the
// serial and phone number cycles, straight from the number.
TEST(RecordBuilder, FarRecordsMatchTheirCounters) {
  // Column 1 has no item, column 2 is a fixed serial (4, 5, 3) and column 3 a phone number. The
  // column count of 3 follows from that.
  FixedClock clock(kMarch5th2024);
  const ItemTable items =
      testing::Table({testing::Item(2, DT_SERIAL_FIXED, 4, 5, 3), testing::Item(3, DT_PHONE)});
  auto builder = MakeRecordBuilder({testing::FormatOfMode(GEN_CSV_BARE), 3, items, clock});
  struct Far {
    int64_t record;
    std::string line;
  };
  // The serial equals (5 + 3*(n-1)) mod 10^4; for n = 123456789 that is 370370369 mod 10^4 = 0369.
  // The first and phone cells show n mod 10^8, so 100000000 gives zeros.
  for (const Far& far : std::vector<Far>{
           {99999999, "99999999.0001,9999,03-9999-9999\r\n"},
           {100000000, "00000000.0001,0002,03-0000-0000\r\n"},
           {100000001, "00000001.0001,0005,03-0000-0001\r\n"},
           {123456789, "23456789.0001,0369,03-2345-6789\r\n"},
       }) {
    StringSink sink;
    BlockBuffer out(sink);
    ASSERT_TRUE(out.Allocate());
    builder->Build(far.record, out);
    ASSERT_TRUE(out.Flush());
    EXPECT_EQ(sink.bytes, far.line) << far.record;
  }
}

// For 10 records in 4 parts, the sizes 3, 3, 2, 2 put the extra records in the earlier parts. An
// empty part has first one past last.
TEST(PartRange, SplitsIntoContiguousRangesThatDifferByAtMostOne) {
  struct Exact {
    int64_t records, index, count, first, last;
  };
  for (const Exact& e : std::vector<Exact>{
           {10, 1, 4, 1, 3},
           {10, 2, 4, 4, 6},
           {10, 3, 4, 7, 8},
           {10, 4, 4, 9, 10},
           {7, 1, 1, 1, 7},
           {2, 3, 3, 3, 2},  // more parts than records: the last is empty
           {1000000000000, 1000000, 1000000, 999999000001, 1000000000000},
       }) {
    RecordRange range = PartRange(e.records, {e.index, e.count});
    EXPECT_EQ(range.first, e.first) << e.records << " " << e.index << "/" << e.count;
    EXPECT_EQ(range.last, e.last) << e.records << " " << e.index << "/" << e.count;
  }
  // For every records/count pair, the parts must run on from record 1 without gaps and end at the
  // last record, including for 0 records. No two part sizes may differ by more than one.
  for (int64_t records : {0, 1, 2, 3, 99, 100, 101, 40003}) {
    for (int64_t count : {1, 2, 3, 4, 7, 100, 1000}) {
      int64_t next = 1;
      int64_t shortest = INT64_MAX;
      int64_t longest = 0;
      for (int64_t index = 1; index <= count; ++index) {
        RecordRange range = PartRange(records, {index, count});
        ASSERT_EQ(range.first, next) << records << " " << index << "/" << count;
        shortest = std::min(shortest, range.Count());
        longest = std::max(longest, range.Count());
        next = range.last + 1;
      }
      EXPECT_EQ(next, records + 1) << records << "/" << count;
      EXPECT_LE(longest - shortest, 1) << records << "/" << count;
    }
  }
}

// The part suffix goes before the last extension, which keeps its case. By the expected result,
// CompleteOutputName adds ".csv" after "x.Csv", so the suffix lands before that added extension.
TEST(PartOutputName, GoesBeforeTheExtension) {
  EXPECT_EQ(PartOutputName("c:\\data.csv", {2, 4}), "c:\\data.part2-of-4.csv");
  EXPECT_EQ(PartOutputName("/tmp/a.b.TXT", {10, 12}), "/tmp/a.b.part10-of-12.TXT");
  EXPECT_EQ(
      PartOutputName(CompleteOutputName("x.Csv", testing::FormatOfMode(GEN_CSV_EASY)), {1, 2}),
      "c:\\x.Csv.part1-of-2.csv");
}

}  // namespace
}  // namespace rowsmith
