// The date tables of a run: one per range and layout, shared by every record
// builder, and a set-up whose tables would pass the run's bound refused
// before any file is named.
#include "engine/run_tables.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/generation_run.h"
#include "engine/record_builder.h"
#include "engine/run_checks.h"
#include "engine/run_messages.h"
#include "engine_test_util.h"
#include "model/gen_type.h"
#include "model/messages.h"
#include "platform/civil_calendar.h"
#include "types/day_texts.h"
#include "types/type_catalogue.h"

namespace rowsmith {
namespace {

using testing::ItemWith;

// `count` 日付（範囲） items, each over 273 years that start `firstYear` + k for
// the k-th of `distinct` ranges in turn: about 1.6 MB of table per range.
ItemTable LongDateItems(int count, int distinct, int firstYear = 1800) {
  ItemTable items;
  for (int k = 0; k < count; ++k) {
    const int from = firstYear + k % distinct;
    items.Add(ItemWith(
        k + 1, DT_DATE_RANGE,
        "from=" + std::to_string(from) + "-01-01;to=" + std::to_string(from + 273) + "-01-01"));
  }
  return items;
}

rowsmith::Setup SetupOf(ItemTable items, int genType = GEN_CSV_QUOTED) {
  rowsmith::Setup setup;
  setup.genType = genType;
  setup.recordCountText = "10";
  setup.itemCountText = std::to_string(items.Count());
  setup.outputNameText = "tables";
  setup.items = std::move(items);
  return setup;
}

TEST(RunTables, OneTablePerRangeWhateverTheItemsAndBuilders) {
  // 300 items over three ranges, a layout of their own for the last 100, and
  // 100 birth dates of one age range.
  ItemTable items = LongDateItems(200, 2);
  for (int k = 0; k < 100; ++k) {
    items.Add(ItemWith(201 + k, DT_DATE_RANGE, "from=1800-01-01;to=2073-01-01;layout=YYYYMMDD"));
  }
  for (int k = 0; k < 100; ++k) {
    items.Add(ItemWith(301 + k, DT_BIRTH_DATE, "min_age=20;max_age=60"));
  }
  const rowsmith::Setup setup = SetupOf(std::move(items));
  FixedClock clock(testing::kMarch5th2024);
  const RecordShape shape{testing::FormatOfMode(setup.genType), 400, setup.items, clock,
                          MakeValueContext(setup.options, clock)};
  const size_t range =
      DayTexts::TableBytes(DaysFromCivil({1800, 1, 1}), DaysFromCivil({2073, 1, 1}));
  const size_t nextRange =
      DayTexts::TableBytes(DaysFromCivil({1801, 1, 1}), DaysFromCivil({2074, 1, 1}));

  testing::StringSink sinks[3];
  for (testing::StringSink& sink : sinks) {
    std::unique_ptr<RecordBuilder> builder = MakeRecordBuilder(shape);
    BlockBuffer out(sink, false);
    ASSERT_TRUE(out.Allocate());
    builder->Build(7, out);
    out.EndRecord();
    out.Flush();
  }
  EXPECT_EQ(sinks[1].bytes, sinks[0].bytes);
  EXPECT_EQ(sinks[2].bytes, sinks[0].bytes);
  const size_t held = shape.values.dayTexts->BytesHeld();
  // Two ranges in two layouts and the birth dates' 41 years: about 5 MB, not 300 tables a builder.
  EXPECT_GT(held, 2 * range + nextRange);
  EXPECT_LT(held, 2 * range + nextRange + 41 * 366 * DayTexts::kEntry);
  // What the run is judged by before it starts is never less than what it takes.
  EXPECT_GE(RunTableBytes(setup), held);
}

TEST(RunTables, ThePreviewMakesNone) {
  FixedClock clock(testing::kMarch5th2024);
  const rowsmith::Setup setup = SetupOf(LongDateItems(10, 10));
  const RecordShape shape{testing::FormatOfMode(setup.genType), 10, setup.items, clock,
                          MakeValueContext(setup.options, clock, false)};
  const RecordShape tabled{testing::FormatOfMode(setup.genType), 10, setup.items, clock,
                           MakeValueContext(setup.options, clock)};
  testing::StringSink sinks[2];
  for (const RecordShape* each : {&shape, &tabled}) {
    testing::StringSink& sink = sinks[each == &shape ? 0 : 1];
    BlockBuffer out(sink, false);
    ASSERT_TRUE(out.Allocate());
    MakeRecordBuilder(*each)->Build(3, out);
    out.Flush();
  }
  EXPECT_EQ(shape.values.dayTexts->BytesHeld(), 0u);
  EXPECT_GT(tabled.values.dayTexts->BytesHeld(), 0u);
  EXPECT_EQ(sinks[0].bytes, sinks[1].bytes);
}

TEST(RunTables, TablesPastTheBoundAreRefusedBeforeAnyFile) {
  struct Case {
    int items;
    int distinct;
    int genType;
    bool refused;
  };
  // 150 ranges take 228 MB, 200 ranges 305 MB (of 2^20 bytes); the easy mode writes no items.
  for (const Case& c : {Case{1000, 1, GEN_CSV_QUOTED, false}, Case{150, 150, GEN_TEXT_ITEMS, false},
                        Case{200, 200, GEN_CSV_BARE, true}, Case{1000, 200, GEN_TEXT_ITEMS, true},
                        Case{1000, 200, GEN_CSV_EASY, false}}) {
    SCOPED_TRACE(std::to_string(c.items) + " items, " + std::to_string(c.distinct) + " ranges");
    const rowsmith::Setup setup = SetupOf(LongDateItems(c.items, c.distinct), c.genType);
    const SetupCheck check = CheckRunSetup(setup, FixedClock(testing::kMarch5th2024));
    EXPECT_EQ(check.refusal.has_value(), c.refused);
    if (!c.refused) continue;
    EXPECT_TRUE(check.refusal->tablesOverLimit);
    EXPECT_EQ(check.refusal->message, WithNames(msg::kRunTablesOverLimit, {"305", "256"}));

    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("rowsmith-tables-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    std::atomic<int32_t> busy{1};
    DriveMap drives(root.string());
    FixedClock clock(testing::kMarch5th2024);
    testing::ScriptedHost host;
    const RunResult result = GenerateThreadProc(setup, busy, host, {clock, drives});
    EXPECT_EQ(result.outcome, RunOutcome::Refused);
    EXPECT_TRUE(std::filesystem::is_empty(root));
    std::filesystem::remove_all(root);
  }
}

}  // namespace
}  // namespace rowsmith
