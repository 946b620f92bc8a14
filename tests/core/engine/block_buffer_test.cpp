#include "engine/block_buffer.h"

#include <gtest/gtest.h>

#include <vector>

namespace rowsmith {
namespace {

// Keeps every write apart; fails every write from the `failFrom`-th on.
class RecordingSink final : public ByteSink {
 public:
  explicit RecordingSink(size_t failFrom = SIZE_MAX) : failFrom_(failFrom) {}
  bool Write(const char* data, size_t size) override {
    if (writes.size() >= failFrom_) return false;
    writes.emplace_back(data, size);
    return true;
  }
  std::vector<std::string> writes;

 private:
  size_t failFrom_;
};

TEST(BlockBuffer, WritesWholeRecordsOnceTheBlockIsFull) {
  RecordingSink sink;
  BlockBuffer out(sink);
  ASSERT_TRUE(out.Allocate(10));
  for (int i = 0; i < 5; ++i) {
    out.Append("abcd\r\n", 6);
    out.EndRecord();
  }
  EXPECT_TRUE(out.Flush());
  EXPECT_EQ(sink.writes,
            (std::vector<std::string>{"abcd\r\nabcd\r\n", "abcd\r\nabcd\r\n", "abcd\r\n"}));
  EXPECT_TRUE(out.Flush());  // nothing held: no empty write
  EXPECT_EQ(sink.writes.size(), 3u);
}

TEST(BlockBuffer, RecordsLongerThanTheBlockStreamThrough) {
  RecordingSink sink;
  BlockBuffer out(sink);
  ASSERT_TRUE(out.Allocate(8));
  std::string record(3 * BlockBuffer::kMaxPiece + 11, 'r');
  out.Append(record.data(), record.size());
  out.EndRecord();
  ASSERT_TRUE(out.Flush());
  std::string joined;
  for (const auto& w : sink.writes) {
    EXPECT_LE(w.size(), 8 + BlockBuffer::kMaxPiece);
    joined += w;
  }
  EXPECT_EQ(joined, record);
}

// A record longer than a piece but shorter than the block, begun near the end of
// a block, moves whole to the next block: a write never ends inside it, so a
// write that fails later leaves whole records in the file.
TEST(BlockBuffer, RecordsShorterThanTheBlockAreNeverSplit) {
  RecordingSink sink;
  BlockBuffer out(sink);
  constexpr size_t kRecordBytes = 9000;
  ASSERT_TRUE(out.Allocate(10000));
  std::string all;
  for (char c : {'a', 'b', 'c', 'd', 'e'}) {
    std::string record(kRecordBytes, c);
    out.Append(record.data(), record.size());
    out.EndRecord();
    all += record;
  }
  ASSERT_TRUE(out.Flush());
  std::string joined;
  for (const auto& w : sink.writes) {
    EXPECT_EQ(w.size() % kRecordBytes, 0u) << w.size();
    joined += w;
  }
  EXPECT_TRUE(joined == all);
}

TEST(BlockBuffer, AFailedWriteIsNoticedOneBlockLaterAtTheLatest) {
  RecordingSink sink(1);
  BlockBuffer out(sink);
  ASSERT_TRUE(out.Allocate(4));
  int records = 0;
  while (!out.Failed() && records < 10) {
    out.Append("12345", 5);
    out.EndRecord();
    ++records;
  }
  EXPECT_TRUE(out.Failed());
  EXPECT_LE(records, 3);
  out.Append("x", 1);
  EXPECT_FALSE(out.Flush());
  EXPECT_EQ(sink.writes, std::vector<std::string>{"12345"});
}

TEST(BlockBuffer, WriteThroughComesAfterEverythingHeld) {
  RecordingSink sink;
  BlockBuffer out(sink);
  ASSERT_TRUE(out.Allocate(4));
  for (int i = 0; i < 3; ++i) {
    out.Append("held!", 5);
    out.EndRecord();
  }
  out.WriteThrough("made", 4);
  EXPECT_TRUE(out.Flush());
  EXPECT_EQ(sink.writes, (std::vector<std::string>{"held!", "held!", "held!", "made"}));
}

}  // namespace
}  // namespace rowsmith
