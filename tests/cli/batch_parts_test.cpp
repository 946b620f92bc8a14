// A run split into parts written by separate rowsmith-batch processes side by
// side, as a scheduler starts them: the parts joined in order are the single
// run, for every GenType.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "batch_fixture.h"
#include "model/data_type.h"
#include "model/messages.h"
#include "platform/cp932.h"

namespace rowsmith {
namespace {

using testing::BatchFixture;
using testing::BatchProcess;
using testing::BatchResult;
using testing::ReadFileBytes;
using testing::SetupOf;

// One fixed moment passed to every run, so date and time items agree between the single run and
// parts started at different times.
constexpr const char* kNow = "--now=2031-12-24 23:59:58";

// Fills the stored type name from the type number; text, length, initial value and step default to
// empty or zero for types that take no parameters.
ItemDef ItemOf(int32_t itemNo, int32_t typeNo, std::string text = "", int32_t len = 0,
               int32_t init = 0, int32_t step = 0) {
  return {itemNo, typeNo, std::string(StoredTypeName(typeNo)), std::move(text), len, init, step};
}

// Every kind of item, dates and times included.
rowsmith::Setup MixedSetup(int genType, std::string records, std::string name) {
  // Items 1 to 3 carry parameters; numbering then goes on at 5, so no item 4 is defined.
  rowsmith::Setup setup = SetupOf(std::move(records), "24", std::move(name), genType);
  setup.items.Add(ItemOf(1, DT_SERIAL, "(8,1,1)", 8, 1, 1));
  setup.items.Add(ItemOf(2, DT_SERIAL_FIXED, "(3,995,-2)", 3, 995, -2));
  setup.items.Add(ItemOf(3, DT_STRING, Cp932Literal("固定の文字列")));
  int32_t itemNo = 5;
  // Adds one item for each type number from DT_PHONE to DT_PREFECTURE, skipping the three types
  // already added above.
  for (int32_t type = DT_PHONE; type <= DT_PREFECTURE; ++type) {
    if (type != DT_SERIAL && type != DT_SERIAL_FIXED && type != DT_STRING) {
      setup.items.Add(ItemOf(itemNo++, type));
    }
  }
  return setup;
}

class BatchPartsTest : public BatchFixture {
 protected:
  // Unsets the variables a test may have set, so they reach no other test.
  void TearDown() override {
    // Environment variables are process-wide and inherited by every child started later, so one
    // left set would change which part a later test's run writes.
    for (const char* name : {"JOB_COMPLETION_INDEX", "SLURM_ARRAY_TASK_ID", "SLURM_ARRAY_TASK_MIN",
                             "SLURM_ARRAY_TASK_STEP"})
      ::unsetenv(name);
    BatchFixture::TearDown();
  }
};

// One test instance per gen type value supplied by the instantiation below.
class PartsOfEveryGenType : public BatchPartsTest, public ::testing::WithParamInterface<int> {};

TEST_P(PartsOfEveryGenType, JoinToTheSingleRun) {
  const int genType = GetParam();
  // Gen types up to GEN_CSV_BARE write .csv and the rest .txt. The part files need that extension,
  // while -o names the single file exactly.
  const std::string extension = genType <= GEN_CSV_BARE ? ".csv" : ".txt";
  // 40,003 records: parts of 10,001 and 10,000, several chunks each.
  const std::string settings = SettingsFileOf(MixedSetup(genType, "40003", InWork("data")));
  BatchResult single = Run({kNow, "-q", "-o", InWork("single"), settings});
  ASSERT_EQ(single.exitStatus, 0) << single.err;
  const std::string whole = ReadFileBytes(InWork("single"));  // -o names the file exactly

  // Parts 1 and 3 by option, 2 and 4 by the scheduler's index; all at once.
  std::vector<std::unique_ptr<BatchProcess>> parts;
  // Odd k chooses its part by --part=k. Even k sets JOB_COMPLETION_INDEX to k-1, because the index
  // is zero-based: 1 is part 2 and 3 is part 4. The variable is set only around the fork in the
  // constructor, so each child inherits just its own value.
  for (int k = 1; k <= 4; ++k) {
    std::vector<std::string> args{kNow, "-q", "--threads=2", "--parts=4"};
    if (k % 2 == 1) {
      args.push_back("--part=" + std::to_string(k));
    } else {
      ::setenv("JOB_COMPLETION_INDEX", std::to_string(k - 1).c_str(), 1);
    }
    args.push_back(settings);
    // Each process its own stdout and stderr.
    const std::filesystem::path capture = root_ / ("capture" + std::to_string(k));
    std::filesystem::create_directory(capture);
    parts.push_back(std::make_unique<BatchProcess>(args, Work(), capture.string()));
    ::unsetenv("JOB_COMPLETION_INDEX");
  }
  std::string joined;
  // The parts finish in any order, but they are reaped and joined in part order 1 to 4.
  for (int k = 1; k <= 4; ++k) {
    BatchResult result = parts[static_cast<size_t>(k - 1)]->Wait();
    const std::string name = InWork("data.part" + std::to_string(k) + "-of-4" + extension);
    EXPECT_EQ(result.exitStatus, 0) << k << " " << result.err;
    EXPECT_EQ(result.err, "") << k;  // -q: a written part says nothing
    const std::string part = ReadFileBytes(name);
    EXPECT_FALSE(part.empty()) << k;
    joined += part;
  }
  // Sizes are compared first so a mismatch reports two lengths. The content check is a plain bool,
  // so a failure does not print megabytes of output.
  ASSERT_EQ(joined.size(), whole.size());
  EXPECT_TRUE(joined == whole);
}

// Range is half-open: gen types 1 through 7.
INSTANTIATE_TEST_SUITE_P(EveryGenType, PartsOfEveryGenType, ::testing::Range(1, 8));

TEST_F(BatchPartsTest, NowFixesEveryDateAndTime) {
  rowsmith::Setup setup = SetupOf("2", "6", InWork("dates"), GEN_TEXT_ITEMS);
  int32_t itemNo = 1;
  // One item per type from DT_DATE1 to DT_DATETIME2. The expected line is their values run
  // together, ending in CR LF, and both records are identical because --now stops the clock.
  for (int32_t type = DT_DATE1; type <= DT_DATETIME2; ++type)
    setup.items.Add(ItemOf(itemNo++, type));
  BatchResult result = Run({kNow, SettingsFileOf(setup)});
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  const std::string line =
      "2031/12/242031122423:59:58235958"
      "2031/12/24 23:59:5820311224235958\r\n";
  EXPECT_EQ(ReadFileBytes(InWork("dates.txt")), line + line);
}

// Two records in three parts: the joined files must equal the two records "0\r\n" of a whole run,
// so at least one part holds no records.
TEST_F(BatchPartsTest, MorePartsThanRecordsLeaveEmptyParts) {
  const std::string settings = SettingsFileOf(SetupOf("2", "1", InWork("few"), GEN_TEXT_ZERO));
  std::string joined;
  for (int k = 1; k <= 3; ++k) {
    BatchResult result = Run({"--parts=3", "--part=" + std::to_string(k), settings});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    joined += ReadFileBytes(InWork("few.part" + std::to_string(k) + "-of-3.txt"));
  }
  EXPECT_EQ(joined, "0\r\n0\r\n");
}

// The one-terabyte limit is on the whole run, however small the part.
TEST_F(BatchPartsTest, TheSizeLimitIsOnTheWholeRun) {
  // Part 1 of a million is only 2,000 records, but the run as a whole is what the size limit
  // checks, so the part is refused and nothing is written.
  const std::string settings =
      SettingsFileOf(SetupOf("2000000000", "100", InWork("huge"), GEN_TEXT_ZERO));
  BatchResult result = Run({"--parts=1000000", "--part=1", settings});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err, "rowsmith-batch: " + std::string(msg::kSizeOverLimit) + "\n");
  EXPECT_EQ(WorkNames(), std::vector<std::string>{"set.ini"});
}

// Each is a usage error (exit 2) and must write nothing: an impossible date, zero threads, and
// --parts with neither --part nor a scheduler index.
TEST_F(BatchPartsTest, UsageErrorsWriteNothing) {
  const std::string settings = SettingsFileOf(SetupOf("2", "1", InWork("x"), GEN_TEXT_ZERO));
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--now=2031-02-30 00:00:00", settings},
           {"--threads=0", settings},
           {"--parts=2", settings},
       }) {
    BatchResult result = Run(args);
    EXPECT_EQ(result.exitStatus, 2) << args[0];
    EXPECT_EQ(WorkNames(), std::vector<std::string>{"set.ini"}) << args[0];
  }
  ::setenv("JOB_COMPLETION_INDEX", "2", 1);
  BatchResult result = Run({"--parts=2", settings});
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_EQ(result.err,
            "rowsmith-batch: JOB_COMPLETION_INDEX '2' is not a part of --parts 2 (0 to 1)\n");
  ::unsetenv("JOB_COMPLETION_INDEX");

  // sbatch --array=0-3:2
  ::setenv("SLURM_ARRAY_TASK_ID", "2", 1);
  ::setenv("SLURM_ARRAY_TASK_MIN", "0", 1);
  ::setenv("SLURM_ARRAY_TASK_STEP", "2", 1);
  // A stepped array is refused outright rather than mapped to parts, although task 2 with minimum
  // 0 and step 2 would be the second task.
  result = Run({"--parts=2", settings});
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_EQ(result.err,
            "rowsmith-batch: SLURM_ARRAY_TASK_STEP '2': an array with a step is not read as "
            "parts; submit one task per part with no step (--array=0-1)\n");
  // After every refusal, work/ still holds only the settings file.
  EXPECT_EQ(WorkNames(), std::vector<std::string>{"set.ini"});
}

}  // namespace
}  // namespace rowsmith
