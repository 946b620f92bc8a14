// The processors a run may use: the affinity mask, lowered by a cgroup's CPU
// quota as a container's limit sets it (v2 cpu.max, v1 cfs quota and period).
#include "platform/cpu_count.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <optional>
#include <thread>

namespace rowsmith {
namespace {

// A cpu.max line holds a quota and a period, and the count is the quota divided by the period,
// rounded up. 150000/100000 is 1.5 and gives 2; 25600/100000 gives 1. "max", empty or unreadable
// text, or a zero in either field gives no limit.
TEST(CpuCount, QuotasRoundUpToWholeProcessors) {
  struct Case {
    const char* cpuMax;
    std::optional<int> cpus;
  };
  for (Case c : {Case{"max 100000\n", std::nullopt}, Case{"150000 100000\n", 2},
                 Case{"100000 100000", 1}, Case{"50000 100000\n", 1}, Case{"400000 100000", 4},
                 Case{"25600 100000\n", 1}, Case{"", std::nullopt}, Case{"garbage", std::nullopt},
                 Case{"0 100000", std::nullopt}, Case{"100000 0", std::nullopt}}) {
    EXPECT_EQ(CpusOfCpuMax(c.cpuMax), c.cpus) << '"' << c.cpuMax << '"';
  }
  EXPECT_EQ(CpusOfQuota("-1\n", "100000\n"), std::nullopt);
  // cgroup v1 gives the quota and period as two texts, and -1 means no quota; 250000/100000 is 2.5
  // and rounds up to 3.
  EXPECT_EQ(CpusOfQuota("250000\n", "100000\n"), 3);
}

TEST(CpuCount, TheSmallestLimitHolds) {
  struct Case {
    const char* what;
    CpuLimits limits;
    int cpus;
  };
  // The smallest limit wins. For a parent cgroup, "max" followed by 300000/100000 gives 3, and a
  // quota of 8 above an affinity of 2 leaves 2.
  const Case cases[] = {
      {"affinity alone", {8, {}, "", ""}, 8},
      {"taskset -c 0", {1, {"max 100000\n"}, "", ""}, 1},
      {"a container's 1.5 processors", {64, {"150000 100000\n"}, "", ""}, 2},
      {"a parent cgroup's limit", {64, {"max 100000\n", "300000 100000\n"}, "", ""}, 3},
      {"a quota above the affinity", {2, {"800000 100000\n"}, "", ""}, 2},
      {"cgroup v1", {16, {}, "200000\n", "100000\n"}, 2},
      {"cgroup v1 without a quota", {16, {}, "-1\n", "100000\n"}, 16},
  };
  for (const Case& c : cases) EXPECT_EQ(UsableCpus(c.limits), c.cpus) << c.what;
  // An affinity of 0 still gives at least one processor.
  EXPECT_GE(UsableCpus({0, {}, "", ""}), 1) << "an unknown affinity";
}

TEST(CpuCount, TheSystemsAffinityMaskIsReadForReal) {
  cpu_set_t set;
  CPU_ZERO(&set);
  ASSERT_EQ(::sched_getaffinity(0, sizeof set, &set), 0);
  EXPECT_EQ(ReadCpuLimits().affinityCpus, CPU_COUNT(&set));
  EXPECT_LE(UsableCpuCount(), CPU_COUNT(&set));
  EXPECT_GE(UsableCpuCount(), 1);
}

// `taskset -c N`: a thread held to one processor counts one.
TEST(CpuCount, AMaskOfOneProcessorCountsOne) {
  cpu_set_t set;
  CPU_ZERO(&set);
  ASSERT_EQ(::sched_getaffinity(0, sizeof set, &set), 0);
  int first = 0;
  while (!CPU_ISSET(first, &set)) ++first;
  int counted = 0;
  // The mask is narrowed on a helper thread so that the test's own thread keeps its mask. If
  // sched_setaffinity fails, counted stays 0 and the expectation fails.
  std::thread held([&] {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    if (::sched_setaffinity(0, sizeof one, &one) == 0) counted = UsableCpuCount();
  });
  held.join();
  EXPECT_EQ(counted, 1);
}

}  // namespace
}  // namespace rowsmith
