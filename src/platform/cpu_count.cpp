/*
 * Works out how many processors the process can use in two steps. ReadCpuLimits gathers the raw
 * inputs: the size of the affinity mask, the cgroup v2 cpu.max text of each folder from the
 * process's cgroup up to the root, and the cgroup v1 CFS quota and period files. UsableCpus then
 * takes the smallest limit among them. The inputs are kept apart from the reckoning, so UsableCpus
 * can be run on a hand-made CpuLimits. A value that is unreadable or means no limit drops out
 * instead of failing.
 */
#include "platform/cpu_count.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <thread>

#include "platform/file_io.h"

namespace rowsmith {
namespace {

constexpr char kCgroupRoot[] = "/sys/fs/cgroup";
constexpr size_t kMaxLimitFileBytes = 4096;

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Only a whole positive number counts. "max", "-1", an empty text or trailing characters all give
// nullopt.
std::optional<long long> PositiveNumber(std::string_view text) {
  text = Trimmed(text);
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
  return value;
}

// A missing, unreadable or oversized file reads as empty, and every caller treats empty as no
// limit.
std::string ReadLimitFile(const std::string& path) {
  std::string contents;
  bool tooLarge = false;
  if (!ReadSmallFile(path, kMaxLimitFileBytes, contents, tooLarge)) contents.clear();
  return contents;
}

int AffinityCpus() {
  cpu_set_t set;
  CPU_ZERO(&set);
  // Returns 0 when the mask cannot be read, and UsableCpus then falls back to
  // hardware_concurrency.
  if (::sched_getaffinity(0, sizeof set, &set) != 0) return 0;
  return CPU_COUNT(&set);
}

// The cgroup v2 path of this process ("0::/a/b" in /proc/self/cgroup), if any.
std::optional<std::string> UnifiedCgroupPath() {
  const std::string table = ReadLimitFile("/proc/self/cgroup");
  size_t at = 0;
  while (at < table.size()) {
    size_t end = table.find('\n', at);
    if (end == std::string::npos) end = table.size();
    const std::string_view line(table.data() + at, end - at);
    // The cgroup v2 line has hierarchy id 0 and no controllers. Lines of v1 hierarchies are
    // skipped.
    if (line.starts_with("0::")) return std::string(line.substr(3));
    at = end + 1;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> CpusOfQuota(std::string_view quota, std::string_view period) {
  const std::optional<long long> time = PositiveNumber(quota);
  const std::optional<long long> per = PositiveNumber(period);
  if (!time || !per) return std::nullopt;
  // Ceiling division. 150000 per 100000 gives 1 plus 1 for the remainder, so 2, and 50000 per
  // 100000 gives 0 plus 1, so a small quota still counts as one processor.
  const long long cpus = *time / *per + (*time % *per != 0 ? 1 : 0);
  return static_cast<int>(std::min<long long>(cpus, INT32_MAX));
}

std::optional<int> CpusOfCpuMax(std::string_view contents) {
  contents = Trimmed(contents);
  const size_t space = contents.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  return CpusOfQuota(contents.substr(0, space), contents.substr(space + 1));
}

int UsableCpus(const CpuLimits& limits) {
  int cpus = limits.affinityCpus > 0
                 ? limits.affinityCpus
                 : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  for (const std::string& line : limits.cpuMax) {
    if (std::optional<int> quota = CpusOfCpuMax(line)) cpus = std::min(cpus, *quota);
  }
  if (std::optional<int> quota = CpusOfQuota(limits.cfsQuotaUs, limits.cfsPeriodUs)) {
    cpus = std::min(cpus, *quota);
  }
  return std::max(cpus, 1);
}

CpuLimits ReadCpuLimits() {
  CpuLimits limits;
  limits.affinityCpus = AffinityCpus();
  if (std::optional<std::string> path = UnifiedCgroupPath()) {
    // A parent's limit holds for every cgroup below it.
    std::string folder = *path;
    for (;;) {
      // For the path "/a/b" this reads /sys/fs/cgroup/a/b/cpu.max, then the same file in /a, then
      // in the root, where folder has become "".
      std::string contents = ReadLimitFile(kCgroupRoot + folder + "/cpu.max");
      if (!contents.empty()) limits.cpuMax.push_back(std::move(contents));
      const size_t slash = folder.rfind('/');
      // Stops once folder is "" (no slash left) or is "/" itself, so the root is read once.
      if (slash == std::string::npos || folder.size() <= 1) break;
      folder.resize(slash);
    }
  }
  // The v1 files are read whatever v2 gave. UsableCpus applies both, and an absent file adds no
  // limit.
  limits.cfsQuotaUs = ReadLimitFile(std::string(kCgroupRoot) + "/cpu/cpu.cfs_quota_us");
  limits.cfsPeriodUs = ReadLimitFile(std::string(kCgroupRoot) + "/cpu/cpu.cfs_period_us");
  return limits;
}

int UsableCpuCount() {
  return UsableCpus(ReadCpuLimits());
}

}  // namespace rowsmith
