/*
 * Tests SchedulerPart, which picks this task's part of --parts from a batch scheduler's
 * environment variables. It reads them through a lookup callback, not the real environment. PartOf
 * adapts a std::map to that callback and answers nullptr for absent names. The first test expects
 * 1-based part indexes from each scheduler's 0-based or offset task ID. The second expects the
 * exact error text for missing, conflicting, out-of-range, unparsable or mismatched variables.
 */
#include "cli/scheduler_part.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace rowsmith {
namespace {

using Variables = std::map<std::string, std::string>;

// The lambda holds the map by reference, and the c_str pointers it returns stay valid only while
// the map lives, which covers the whole SchedulerPart call.
PartChoice PartOf(int64_t parts, const Variables& variables) {
  return SchedulerPart(parts, [&variables](const char* name) -> const char* {
    auto found = variables.find(name);
    return found == variables.end() ? nullptr : found->second.c_str();
  });
}

// Each scheduler's first and last task, with the variables it really sets.
TEST(SchedulerPart, EachSchedulersTasksAreThePartsInOrder) {
  struct Case {
    Variables variables;
    int64_t index;
  };
  // Parts are numbered from 1. JOB_COMPLETION_INDEX 3 with --parts 4 gives part 4. A
  // SLURM_ARRAY_TASK_ID counts from SLURM_ARRAY_TASK_MIN, so ID 6 with MIN 5 gives part 2 even
  // with MAX, STEP and COUNT unset.
  const std::vector<Case> cases = {
      {{{"JOB_COMPLETION_INDEX", "0"}}, 1},
      {{{"JOB_COMPLETION_INDEX", "3"}}, 4},
      {{{"SLURM_ARRAY_TASK_ID", "0"},
        {"SLURM_ARRAY_TASK_MIN", "0"},
        {"SLURM_ARRAY_TASK_MAX", "3"},
        {"SLURM_ARRAY_TASK_STEP", "1"},
        {"SLURM_ARRAY_TASK_COUNT", "4"}},
       1},
      // --array=5-8: the first task ID is part 1.
      {{{"SLURM_ARRAY_TASK_ID", "8"},
        {"SLURM_ARRAY_TASK_MIN", "5"},
        {"SLURM_ARRAY_TASK_MAX", "8"},
        {"SLURM_ARRAY_TASK_STEP", "1"},
        {"SLURM_ARRAY_TASK_COUNT", "4"}},
       4},
      {{{"SLURM_ARRAY_TASK_ID", "6"}, {"SLURM_ARRAY_TASK_MIN", "5"}}, 2},
      {{{"AWS_BATCH_JOB_ARRAY_INDEX", "0"}, {"AWS_BATCH_JOB_ARRAY_SIZE", "4"}}, 1},
      {{{"AWS_BATCH_JOB_ARRAY_INDEX", "3"}, {"AWS_BATCH_JOB_ARRAY_SIZE", "4"}}, 4},
      {{{"BATCH_TASK_INDEX", "2"}, {"BATCH_TASK_COUNT", "4"}}, 3},
      {{{"CLOUD_RUN_TASK_INDEX", "1"}, {"CLOUD_RUN_TASK_COUNT", "4"}}, 2},
      // An empty value is unset, and another scheduler's count alone is no index.
      {{{"JOB_COMPLETION_INDEX", "2"}, {"BATCH_TASK_INDEX", ""}, {"BATCH_TASK_COUNT", "9"}}, 3},
  };
  // Every case runs with --parts 4, so each choice must carry a count of 4 and no error.
  for (const Case& c : cases) {
    const PartChoice choice = PartOf(4, c.variables);
    // The label is the map's first variable in key order, which is alphabetical, not the order
    // written in the case; in the last case it is BATCH_TASK_COUNT.
    const std::string shown = c.variables.begin()->first + "=" + c.variables.begin()->second;
    EXPECT_EQ(choice.error, "") << shown;
    EXPECT_EQ(choice.part.index, c.index) << shown;
    EXPECT_EQ(choice.part.count, 4) << shown;
  }
}

// With two schedulers' indexes set at once, the error names both and asks for --part. A count that
// differs from --parts is reported against --parts, even one like '04x' that does not parse.
TEST(SchedulerPart, RefusesWhatWouldWriteTheWrongRecords) {
  struct Case {
    Variables variables;
    std::string error;
  };
  // An index must be a whole decimal number. Trailing text ('1x'), a leading space and a negative
  // number all get the range message, which shows the expected IDs: 0 to 3, or MIN to MIN+3 for a
  // Slurm array. A SLURM_ARRAY_TASK_ID without SLURM_ARRAY_TASK_MIN is refused, and the absent MIN
  // shows as ''.
  const std::vector<Case> cases = {
      {{},
       "--parts needs --part or a scheduler's index in the environment (JOB_COMPLETION_INDEX, "
       "SLURM_ARRAY_TASK_ID, AWS_BATCH_JOB_ARRAY_INDEX, BATCH_TASK_INDEX or "
       "CLOUD_RUN_TASK_INDEX)"},
      {{{"JOB_COMPLETION_INDEX", ""}},
       "--parts needs --part or a scheduler's index in the environment (JOB_COMPLETION_INDEX, "
       "SLURM_ARRAY_TASK_ID, AWS_BATCH_JOB_ARRAY_INDEX, BATCH_TASK_INDEX or "
       "CLOUD_RUN_TASK_INDEX)"},
      {{{"SLURM_ARRAY_TASK_ID", "1"},
        {"SLURM_ARRAY_TASK_MIN", "0"},
        {"AWS_BATCH_JOB_ARRAY_INDEX", "1"}},
       "SLURM_ARRAY_TASK_ID and AWS_BATCH_JOB_ARRAY_INDEX are both set, so the part is not "
       "clear; give --part"},
      {{{"JOB_COMPLETION_INDEX", "4"}},
       "JOB_COMPLETION_INDEX '4' is not a part of --parts 4 (0 to 3)"},
      {{{"JOB_COMPLETION_INDEX", "-1"}},
       "JOB_COMPLETION_INDEX '-1' is not a part of --parts 4 (0 to 3)"},
      {{{"JOB_COMPLETION_INDEX", "1x"}},
       "JOB_COMPLETION_INDEX '1x' is not a part of --parts 4 (0 to 3)"},
      {{{"JOB_COMPLETION_INDEX", " 1"}},
       "JOB_COMPLETION_INDEX ' 1' is not a part of --parts 4 (0 to 3)"},
      {{{"SLURM_ARRAY_TASK_ID", "4"}, {"SLURM_ARRAY_TASK_MIN", "5"}},
       "SLURM_ARRAY_TASK_ID '4' is not a part of --parts 4 (5 to 8)"},
      {{{"SLURM_ARRAY_TASK_ID", "9"}, {"SLURM_ARRAY_TASK_MIN", "5"}},
       "SLURM_ARRAY_TASK_ID '9' is not a part of --parts 4 (5 to 8)"},
      {{{"SLURM_ARRAY_TASK_ID", "1"}}, "SLURM_ARRAY_TASK_MIN '' is not a number"},
      {{{"SLURM_ARRAY_TASK_ID", "1"}, {"SLURM_ARRAY_TASK_MIN", "x"}},
       "SLURM_ARRAY_TASK_MIN 'x' is not a number"},
      // A base this large would overflow the last part's ID.
      {{{"SLURM_ARRAY_TASK_ID", "1"}, {"SLURM_ARRAY_TASK_MIN", "9223372036854775807"}},
       "SLURM_ARRAY_TASK_MIN '9223372036854775807' is not a number"},
      // --array=0-15:4 gives four tasks, 0, 4, 8 and 12: not parts 1 to 4.
      {{{"SLURM_ARRAY_TASK_ID", "4"},
        {"SLURM_ARRAY_TASK_MIN", "0"},
        {"SLURM_ARRAY_TASK_MAX", "12"},
        {"SLURM_ARRAY_TASK_STEP", "4"},
        {"SLURM_ARRAY_TASK_COUNT", "4"}},
       "SLURM_ARRAY_TASK_STEP '4': an array with a step is not read as parts; submit one task "
       "per part with no step (--array=0-3)"},
      // --array=1,2,3,9: no step, but a gap.
      {{{"SLURM_ARRAY_TASK_ID", "2"},
        {"SLURM_ARRAY_TASK_MIN", "1"},
        {"SLURM_ARRAY_TASK_MAX", "9"},
        {"SLURM_ARRAY_TASK_COUNT", "4"}},
       "SLURM_ARRAY_TASK_MAX '9': the array's tasks are not 4 IDs one apart from 1; submit one "
       "task per part with no step (--array=1-4)"},
      {{{"SLURM_ARRAY_TASK_ID", "1"},
        {"SLURM_ARRAY_TASK_MIN", "0"},
        {"SLURM_ARRAY_TASK_MAX", "7"},
        {"SLURM_ARRAY_TASK_COUNT", "8"}},
       "SLURM_ARRAY_TASK_COUNT '8' is not --parts 4: give --parts the number of tasks"},
      {{{"AWS_BATCH_JOB_ARRAY_INDEX", "1"}, {"AWS_BATCH_JOB_ARRAY_SIZE", "3"}},
       "AWS_BATCH_JOB_ARRAY_SIZE '3' is not --parts 4: give --parts the number of tasks"},
      {{{"BATCH_TASK_INDEX", "1"}, {"BATCH_TASK_COUNT", "04x"}},
       "BATCH_TASK_COUNT '04x' is not --parts 4: give --parts the number of tasks"},
      {{{"CLOUD_RUN_TASK_INDEX", "1"}, {"CLOUD_RUN_TASK_COUNT", "1"}},
       "CLOUD_RUN_TASK_COUNT '1' is not --parts 4: give --parts the number of tasks"},
      {{{"CLOUD_RUN_TASK_INDEX", "4"}, {"CLOUD_RUN_TASK_COUNT", "4"}},
       "CLOUD_RUN_TASK_INDEX '4' is not a part of --parts 4 (0 to 3)"},
  };
  // Only the error text is compared, labelled by the first variable in key order, or "none" for an
  // empty map.
  for (const Case& c : cases) {
    EXPECT_EQ(PartOf(4, c.variables).error, c.error)
        << (c.variables.empty() ? "none" : c.variables.begin()->first);
  }
}

}  // namespace
}  // namespace rowsmith
