/*
 * Picks which of `parts` parts this task writes, from the environment variables of the one array
 * scheduler found there. SchedulerPart finds the index variables that are set, checks that
 * scheduler's count against `parts` and, for Slurm, works out the base from its min, step and max.
 * It then turns the index into a part counted from 1. Every failure puts a usage message in
 * PartChoice.error and returns at once, before the index is set.
 */
#include "cli/scheduler_part.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "cli/translation.h"

namespace rowsmith {
namespace {

// One entry per scheduler: the variable holding the task's index and, if the scheduler has one,
// the variable holding the task count.
struct Scheduler {
  const char* index;
  const char* count;  // null: the scheduler gives no count (Kubernetes: `completions`)
  bool isSlurm;       // counts from SLURM_ARRAY_TASK_MIN, and may have a step
};

constexpr std::array<Scheduler, 5> kSchedulers = {{
    {"JOB_COMPLETION_INDEX", nullptr, false},
    {"SLURM_ARRAY_TASK_ID", "SLURM_ARRAY_TASK_COUNT", true},
    {"AWS_BATCH_JOB_ARRAY_INDEX", "AWS_BATCH_JOB_ARRAY_SIZE", false},
    {"BATCH_TASK_INDEX", "BATCH_TASK_COUNT", false},
    {"CLOUD_RUN_TASK_INDEX", "CLOUD_RUN_TASK_COUNT", false},
}};

constexpr const char* kSlurmMin = "SLURM_ARRAY_TASK_MIN";
constexpr const char* kSlurmMax = "SLURM_ARRAY_TASK_MAX";
constexpr const char* kSlurmStep = "SLURM_ARRAY_TASK_STEP";

// Digits only, no sign or blanks, so that nothing odd is taken for a number;
// at most 18 of them, so that a base plus a part count cannot overflow.
std::optional<int64_t> NumberOf(std::string_view text) {
  int64_t value = 0;
  // A sign or blank is refused up front, since from_chars would still read a leading '-'.
  if (text.empty() || text.size() > 18 || text.front() < '0' || text.front() > '9') {
    return std::nullopt;
  }
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing non-digits leave end short of the text, so "12a" is refused.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// An empty value counts as unset, as a shell's `VAR=` leaves it.
std::string_view ValueOf(const EnvironmentLookup& environment, const char* name) {
  const char* value = environment(name);
  return value ? value : "";
}

// The message gives the accepted IDs, base to base + parts - 1.
std::string NotAPart(const char* name, std::string_view value, int64_t base, int64_t parts) {
  return Tr(
      "%1 '%2' is not a part of --parts %3 (%4 to %5)",
      {name, value, std::to_string(parts), std::to_string(base), std::to_string(base + parts - 1)});
}

// Slurm counts from SLURM_ARRAY_TASK_MIN; --array=0-15:4 or 1,3,5 would make
// task IDs that are not parts one apart, so such an array is refused.
std::optional<int64_t> SlurmBase(const EnvironmentLookup& environment, int64_t parts,
                                 std::string* error) {
  const std::string_view minText = ValueOf(environment, kSlurmMin);
  const std::optional<int64_t> min = NumberOf(minText);
  if (!min) {
    *error = Tr("%1 '%2' is not a number", {kSlurmMin, minText});
    return std::nullopt;
  }
  // The array Slurm would need, used only in the advice of the messages: min 1 with 4 parts gives
  // "1-4".
  const std::string array = std::to_string(*min) + "-" + std::to_string(*min + parts - 1);
  const std::string_view step = ValueOf(environment, kSlurmStep);
  // A step of "1" is the same as no step.
  if (!step.empty() && step != "1") {
    *error =
        Tr("%1 '%2': an array with a step is not read as parts; submit one task per part "
           "with no step (--array=%3)",
           {kSlurmStep, step, array});
    return std::nullopt;
  }
  const std::string_view max = ValueOf(environment, kSlurmMax);
  // An unset or empty max is not checked. Any other value must be min + parts - 1, so 4 parts from
  // min 0 need max 3. A non-number gives nullopt, which never compares equal, so it is refused
  // too.
  if (!max.empty() && NumberOf(max) != *min + parts - 1) {
    *error =
        Tr("%1 '%2': the array's tasks are not %3 IDs one apart from %4; submit one task "
           "per part with no step (--array=%5)",
           {kSlurmMax, max, std::to_string(parts), std::to_string(*min), array});
    return std::nullopt;
  }
  return min;
}

}  // namespace

const char* ProcessEnvironment(const char* name) {
  return std::getenv(name);
}

PartChoice SchedulerPart(int64_t parts, const EnvironmentLookup& environment) {
  PartChoice choice;
  choice.part.count = parts;

  // Every scheduler is scanned, not just the first found, so that two set at once are caught in
  // place of one silently winning.
  std::vector<const Scheduler*> present;
  for (const Scheduler& scheduler : kSchedulers) {
    if (!ValueOf(environment, scheduler.index).empty()) present.push_back(&scheduler);
  }
  if (present.empty()) {
    choice.error =
        Tr("--parts needs --part or a scheduler's index in the environment (JOB_COMPLETION_INDEX, "
           "SLURM_ARRAY_TASK_ID, AWS_BATCH_JOB_ARRAY_INDEX, BATCH_TASK_INDEX or "
           "CLOUD_RUN_TASK_INDEX)");
    return choice;
  }
  if (present.size() > 1) {
    // Only the first two in table order are named, even when more are set.
    choice.error = Tr("%1 and %2 are both set, so the part is not clear; give --part",
                      {present[0]->index, present[1]->index});
    return choice;
  }

  const Scheduler& scheduler = *present.front();
  if (scheduler.count) {
    const std::string_view count = ValueOf(environment, scheduler.count);
    // An unset or empty count is not checked. A non-number fails the comparison and is refused.
    if (!count.empty() && NumberOf(count) != parts) {
      choice.error = Tr("%1 '%2' is not --parts %3: give --parts the number of tasks",
                        {scheduler.count, count, std::to_string(parts)});
      return choice;
    }
  }
  int64_t base = 0;
  if (scheduler.isSlurm) {
    const std::optional<int64_t> slurmBase = SlurmBase(environment, parts, &choice.error);
    if (!slurmBase) return choice;
    base = *slurmBase;
  }
  const std::string_view indexText = ValueOf(environment, scheduler.index);
  const std::optional<int64_t> index = NumberOf(indexText);
  // The index must lie from base to base + parts - 1; with Slurm min 1 and 4 parts, IDs 1 to 4
  // pass.
  if (!index || *index < base || *index - base >= parts) {
    choice.error = NotAPart(scheduler.index, indexText, base, parts);
    return choice;
  }
  // Parts count from 1: Kubernetes index 0, or a Slurm ID equal to its min, is part 1.
  choice.part.index = *index - base + 1;
  return choice;
}

}  // namespace rowsmith
