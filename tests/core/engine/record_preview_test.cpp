// The preview against the real thing: its bytes must be the start of the file
// that a run of the same set-up writes, for every GenType, and it must refuse
// what a run refuses.
#include "engine/record_preview.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/generation_run.h"
#include "engine_test_util.h"
#include "model/data_type.h"
#include "model/gen_type.h"
#include "model/messages.h"

namespace rowsmith {
namespace {

namespace fs = std::filesystem;
using testing::Item;
using testing::Table;

// Every data type, columns without an item, two items for one column, items
// beyond the column count, a value with a comma and quotes.
ItemTable MixedItems() {
  return Table({Item(1, DT_SERIAL, 8, 1, 1),
                Item(2, DT_SERIAL_FIXED, 3, 990, 7),
                Item(3, DT_PHONE),
                Item(3, DT_POSTAL),
                Item(5, DT_POSTAL),
                Item(6, DT_DATE1),
                Item(7, DT_DATE2),
                Item(8, DT_TIME1),
                Item(9, DT_TIME2),
                Item(10, DT_DATETIME1),
                Item(11, DT_DATETIME2),
                Item(12, DT_STRING, 0, 0, 0, "a,\"b\""),
                Item(13, DT_HIRAGANA),
                Item(14, DT_KATAKANA),
                Item(16, DT_HALF_KANA),
                Item(17, DT_FULL_ALNUM),
                Item(18, DT_HALF_ALNUM),
                Item(19, DT_PREFECTURE),
                Item(20, DT_STRING, 0, 0, 0, std::string(127, 's')),
                Item(40000, DT_POSTAL),
                Item(0, DT_PHONE)});
}

rowsmith::Setup MakeSetup(int genType, std::string records, std::string columns) {
  rowsmith::Setup setup;
  setup.genType = genType;
  setup.recordCountText = std::move(records);
  setup.itemCountText = std::move(columns);
  setup.outputNameText = "preview_reference";
  setup.items = MixedItems();
  return setup;
}

int64_t LineEnds(std::string_view bytes) {
  int64_t count = 0;
  for (size_t at = bytes.find("\r\n"); at != std::string_view::npos;
       at = bytes.find("\r\n", at + 2)) {
    ++count;
  }
  return count;
}

class RecordPreviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '_');
    root_ =
        fs::temp_directory_path() / ("rowsmith_preview_" + std::to_string(getpid()) + "_" + test);
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // The file a real run of `setup` (of `part` of it) writes, at the same fixed
  // time as the preview.
  std::string FileOfRun(const rowsmith::Setup& setup, RunPart part = {}) {
    std::atomic<int32_t> busy{1};
    DriveMap drives(root_.string());
    testing::ScriptedHost host;
    host.AnswerNext(true);  // another part's file may be there
    RunEnvironment env{clock_, drives};
    env.part = part;
    RunResult result = GenerateThreadProc(setup, busy, host, env);
    EXPECT_EQ(result.outcome, RunOutcome::Done);
    std::ifstream in(root_ / fs::path(result.completedName.substr(3)), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  FixedClock clock_{testing::kMarch5th2024};
  fs::path root_;
};

struct FaithfulCase {
  int genType;
  const char* records;
  const char* columns;
  int64_t asked;     // records asked of the preview
  int64_t expected;  // records it shows
};
void PrintTo(const FaithfulCase& c, std::ostream* os) {
  *os << "GenType " << c.genType << ", " << c.records << " x " << c.columns << ", " << c.asked
      << " asked";
}

class PreviewIsTheFileStart : public RecordPreviewTest,
                              public ::testing::WithParamInterface<FaithfulCase> {};

TEST_P(PreviewIsTheFileStart, ForEveryGenType) {
  const FaithfulCase& c = GetParam();
  rowsmith::Setup setup = MakeSetup(c.genType, c.records, c.columns);
  RecordPreview preview = PreviewRecords(setup, c.asked, clock_);
  ASSERT_EQ(preview.refusal, "");
  EXPECT_FALSE(preview.cut);
  EXPECT_EQ(LineEnds(preview.bytes), c.expected);
  EXPECT_TRUE(preview.bytes.ends_with("\r\n"));
  std::string file = FileOfRun(setup);
  ASSERT_GE(file.size(), preview.bytes.size());
  EXPECT_TRUE(file.starts_with(preview.bytes));
}

std::vector<FaithfulCase> FaithfulCases() {
  std::vector<FaithfulCase> cases;
  for (int genType = GEN_CSV_EASY; genType <= GEN_TEXT_ITEMS; ++genType) {
    // 250 records move the run's progress every second record, the preview's
    // never: the bytes must not care.
    cases.push_back({genType, "250", "21", 100, 100});
    cases.push_back({genType, "7", "21", 100, 7});  // the whole file
    cases.push_back({genType, "3", "1", 1, 1});
  }
  cases.push_back({GEN_TEXT_RANDOM, "1200", "37", 5000, kMaxPreviewRecords});
  cases.push_back({GEN_CSV_QUOTED, "12", "40005", 0, 1});  // asked for none: one
  cases.push_back({GEN_TEXT_ITEMS, "12", "2000000000", -4, 1});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Writers, PreviewIsTheFileStart, ::testing::ValuesIn(FaithfulCases()));

// A part's preview is the start of the part's file: its own first records,
// the header line only in part 1, nothing for a part without records.
TEST_F(RecordPreviewTest, APartShowsItsOwnFirstRecords) {
  struct Case {
    int genType;
    const char* records;
    RunPart part;
    RecordRange expected;
  };
  const std::vector<Case> cases = {
      {GEN_CSV_EASY, "250", {1, 3}, {1, 84}},      {GEN_CSV_EASY, "250", {2, 3}, {85, 167}},
      {GEN_CSV_QUOTED, "250", {3, 3}, {168, 250}}, {GEN_TEXT_RANDOM, "250", {2, 4}, {64, 126}},
      {GEN_TEXT_ITEMS, "250", {4, 4}, {189, 250}}, {GEN_CSV_BARE, "5", {6, 6}, {6, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.genType) + " part " + std::to_string(c.part.index) + " of " +
                 std::to_string(c.part.count));
    rowsmith::Setup setup = MakeSetup(c.genType, c.records, "21");
    setup.options.header = true;
    const RecordPreview preview = PreviewRecords(setup, 10, clock_, c.part);
    ASSERT_EQ(preview.refusal, "");
    EXPECT_EQ(preview.partRecords.first, c.expected.first);
    EXPECT_EQ(preview.partRecords.last, c.expected.last);
    const int64_t shown = std::min<int64_t>(10, c.expected.Count());
    EXPECT_EQ(static_cast<int64_t>(preview.recordEnds.size()), shown);
    EXPECT_EQ(preview.prologueBytes > 0, c.part.index == 1 && c.genType <= GEN_CSV_BARE);
    const std::string file = FileOfRun(setup, c.part);
    EXPECT_TRUE(file.starts_with(preview.bytes));
    EXPECT_EQ(file.empty(), preview.bytes.empty());
  }
}

// Records longer than the preview holds: it keeps exactly its most, and those
// are still the start of the file. Where the columns alone outgrow it, the
// reference file has fewer columns, since the start of a first record does not
// depend on the columns that follow.
struct CutCase {
  const char* name;
  int genType;
  const char* records;
  const char* columns;
  int64_t asked;
  const char* referenceColumns;
};
void PrintTo(const CutCase& c, std::ostream* os) {
  *os << c.name;
}

class PreviewCut : public RecordPreviewTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(PreviewCut, HoldsTheFileStartUpToItsLimit) {
  const CutCase& c = GetParam();
  RecordPreview preview =
      PreviewRecords(MakeSetup(c.genType, c.records, c.columns), c.asked, clock_);
  ASSERT_EQ(preview.refusal, "");
  EXPECT_TRUE(preview.cut);
  ASSERT_EQ(preview.bytes.size(), kMaxPreviewBytes);
  std::string file = FileOfRun(MakeSetup(c.genType, c.records, c.referenceColumns));
  ASSERT_GT(file.size(), kMaxPreviewBytes);
  EXPECT_TRUE(file.starts_with(preview.bytes));
}

INSTANTIATE_TEST_SUITE_P(
    Limit, PreviewCut,
    ::testing::Values(CutCase{"ManyRecords", GEN_CSV_QUOTED, "300", "999", 300, "999"},
                      CutCase{"SecondRecord", GEN_TEXT_RANDOM, "2", "3000000", 2, "3000000"},
                      CutCase{"HugeCsvLine", GEN_CSV_BARE, "1", "1000000000", 5, "400000"},
                      CutCase{"HugeRandomLine", GEN_TEXT_RANDOM, "3", "2000000000", 3, "5000000"},
                      CutCase{"HugeZeroLine", GEN_TEXT_ZERO, "1", "1000000000", 1, "5000000"}),
    [](const ::testing::TestParamInfo<CutCase>& test) { return std::string(test.param.name); });

struct RefusalCase {
  int genType;
  const char* records;
  const char* columns;
  std::string_view refusal;
};
void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << "GenType " << c.genType << ", records '" << c.records << "', items '" << c.columns << "'";
}

class PreviewRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(PreviewRefusal, ShowsWhatARunWouldSay) {
  const RefusalCase& c = GetParam();
  FixedClock clock(testing::kMarch5th2024);
  RecordPreview preview = PreviewRecords(MakeSetup(c.genType, c.records, c.columns), 100, clock);
  EXPECT_EQ(preview.refusal, c.refusal);
  EXPECT_EQ(preview.bytes, "");
  EXPECT_FALSE(preview.cut);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, PreviewRefusal,
    ::testing::Values(RefusalCase{0, "1", "1", msg::kGenerationError},
                      RefusalCase{8, "0", "0", msg::kGenerationError},
                      RefusalCase{GEN_CSV_EASY, "0", "1", msg::kRecordCountBelowOne},
                      RefusalCase{GEN_TEXT_ZERO, "", "1", msg::kRecordCountBelowOne},
                      RefusalCase{GEN_CSV_QUOTED, "-5", "0", msg::kRecordCountBelowOne},
                      RefusalCase{GEN_TEXT_ITEMS, "3", "0", msg::kItemCountBelowOne},
                      RefusalCase{GEN_TEXT_SPACE, "3", "x", msg::kItemCountBelowOne},
                      // The limit is judged on the whole set-up, not on the records shown.
                      RefusalCase{GEN_TEXT_ZERO, "62500000", "1000", msg::kSizeOverLimit},
                      RefusalCase{GEN_CSV_EASY, "2147483647", "2147483647", msg::kSizeOverLimit}));

TEST(RecordPreview, NeedsNoFileNameAndStopsAtTheLimitsEdge) {
  FixedClock clock(testing::kMarch5th2024);
  rowsmith::Setup setup = MakeSetup(GEN_TEXT_SPACE, "62500000", "999");
  setup.outputNameText.clear();
  RecordPreview preview = PreviewRecords(setup, 2, clock);
  EXPECT_EQ(preview.refusal, "");
  EXPECT_EQ(preview.bytes, std::string(999, ' ') + "\r\n" + std::string(999, ' ') + "\r\n");
}

}  // namespace
}  // namespace rowsmith
