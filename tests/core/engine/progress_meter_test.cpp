/*
 * Tests the figures derived from a ProgressSample: the percent clamped to 0 to 100, the rate, the
 * time left, duration text rounded up, and the records done at a run position. It also checks
 * ProgressMeter pacing. Start fixes the time and byte count from which each later Sample is
 * measured.
 */
#include "engine/progress_meter.h"

#include <gtest/gtest.h>

namespace rowsmith {
namespace {

using namespace std::chrono_literals;

// Fields are percent, elapsed seconds, bytes, records. For example, 500000000 bytes in 10 s gives
// 50 MB/s, and 50% done in 10 s leaves 10 s. Also 1% in 36 s leaves 36*99 = 3564 s, and 0% gives
// no estimate.
TEST(ProgressFigures, RateAndTimeLeftFollowTheSample) {
  struct Case {
    ProgressSample sample;
    int percent;
    std::optional<double> rate;
    std::optional<double> left;
  } cases[] = {
      {{50, 10.0, 500000000, 7}, 50, 50.0, 10.0},
      {{1, 36.0, std::nullopt, 0}, 1, std::nullopt, 3564.0},
      {{0, 0.0, 0, 0}, 0, std::nullopt, std::nullopt},  // nothing measured yet
      {{150, 2.0, 4000000, 0}, 100, 2.0, 0.0},          // past the range
      {{-5, 2.0, 0, 0}, 0, 0.0, std::nullopt},
  };
  for (const Case& c : cases) {
    const ProgressFigures figures = FiguresOf(c.sample);
    EXPECT_EQ(figures.percent, c.percent) << c.sample.percent;
    EXPECT_EQ(figures.megabytesPerSecond, c.rate) << c.sample.percent;
    EXPECT_EQ(figures.secondsLeft, c.left) << c.sample.percent;
    EXPECT_EQ(figures.recordsWritten, c.sample.recordsWritten);
  }
}

// Seconds round up, so 0.2 gives 0:01 and 3599.1 gives 1:00:00. Below an hour the text is m:ss,
// otherwise h:mm:ss with hours not wrapped, so 90061 gives 25:01:01.
TEST(ProgressFigures, DurationsRoundUpToWholeSeconds) {
  struct Case {
    double seconds;
    const char* text;
  } cases[] = {{0, "0:00"},         {0.2, "0:01"},       {59.5, "1:00"}, {3564, "59:24"},
               {3599.1, "1:00:00"}, {90061, "25:01:01"}, {-3, "0:00"}};
  for (const Case& c : cases) EXPECT_EQ(FormatDuration(c.seconds), c.text) << c.seconds;
}

// The expected counts equal position times records/100 in integer division: 250@100 gives 2*100 =
// 200, 199@150 gives 1*150 = 150, and 50@3 gives 0.
TEST(ProgressFigures, RecordsFollowTheRunsPositionRule) {
  struct Case {
    int64_t records;
    int position;
    int64_t done;
  } cases[] = {
      {1000, 1, 10},   {1000, 100, 1000}, {199, 150, 150},  // positions go past 100 here
      {250, 100, 200}, {50, 3, 0},        {0, 5, 0},       {1000, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RecordsAtPosition(c.records, c.position), c.done) << c.records << "@" << c.position;
  }
}

// Due must be true right after Start and then false until 100 ms after the last Sample. Records
// follow the position: 40*(5000/100) = 2000. Bytes count from the 1000 given at Start.
TEST(ProgressMeter, PacesSamplesAndMeasuresFromTheStart) {
  ProgressMeter meter;
  const auto t0 = ProgressMeter::Clock::time_point(100s);
  meter.Start(0, 100, 5000, t0, 1000);
  EXPECT_TRUE(meter.Due(t0));
  ProgressSample first = meter.Sample(0, t0, 1000);
  EXPECT_EQ(first.percent, 0);
  EXPECT_EQ(first.bytesWritten, 0u);

  EXPECT_FALSE(meter.Due(t0 + 99ms));
  EXPECT_TRUE(meter.Due(t0 + 100ms));
  ProgressSample later = meter.Sample(40, t0 + 2s, 2001000);
  EXPECT_EQ(later.percent, 40);
  EXPECT_EQ(later.recordsWritten, 2000);
  EXPECT_DOUBLE_EQ(later.elapsedSeconds, 2.0);
  EXPECT_EQ(later.bytesWritten, 2000000u);
  EXPECT_FALSE(meter.Due(t0 + 2050ms));

  // A new run starts afresh; a byte count that cannot be read stays unknown.
  meter.Start(0, 100, 100, t0 + 10s, std::nullopt);
  EXPECT_TRUE(meter.Due(t0 + 10s));
  EXPECT_FALSE(meter.Sample(10, t0 + 11s, 5).bytesWritten.has_value());
}

}  // namespace
}  // namespace rowsmith
