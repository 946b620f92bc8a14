#pragma once
// How many processors the process can keep busy: the CPUs of its affinity
// mask (`taskset`), fewer when its cgroup's CPU quota allows less time (a
// container's CPU limit).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rowsmith {

// What the limits are read from, as the system gives them.
struct CpuLimits {
  int affinityCpus = 0;  // 0 when unknown
  // cgroup v2 `cpu.max` of the process's cgroup and of each one above it.
  std::vector<std::string> cpuMax;
  // cgroup v1 `cpu.cfs_quota_us` and `cpu.cfs_period_us`; empty when absent.
  std::string cfsQuotaUs;
  std::string cfsPeriodUs;
};

// Processors' worth of time in a quota per period, rounded up: "150000" per
// "100000" is 2. None for no limit ("max", "-1") or what cannot be read.
std::optional<int> CpusOfQuota(std::string_view quota, std::string_view period);
// The same from a `cpu.max` line ("150000 100000", "max 100000").
std::optional<int> CpusOfCpuMax(std::string_view contents);

// The smallest of the limits; at least 1.
int UsableCpus(const CpuLimits& limits);

CpuLimits ReadCpuLimits();
int UsableCpuCount();

}  // namespace rowsmith
