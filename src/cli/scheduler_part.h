#pragma once
// The part an array task of a scheduler writes, read from the variables the
// scheduler sets in each task's environment:
//
//   Kubernetes Indexed Job  JOB_COMPLETION_INDEX       from 0
//   Slurm job array         SLURM_ARRAY_TASK_ID        from SLURM_ARRAY_TASK_MIN,
//                                                      count SLURM_ARRAY_TASK_COUNT
//   AWS Batch array job     AWS_BATCH_JOB_ARRAY_INDEX  from 0, count AWS_BATCH_JOB_ARRAY_SIZE
//   Google Cloud Batch      BATCH_TASK_INDEX           from 0, count BATCH_TASK_COUNT
//   Cloud Run jobs          CLOUD_RUN_TASK_INDEX       from 0, count CLOUD_RUN_TASK_COUNT
//
// Read only for --parts without --part: Cloud Run and Cloud Batch set an index
// on every task, split or not.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/run_part.h"

namespace rowsmith {

// The value of an environment variable, null when unset (std::getenv's answer).
using EnvironmentLookup = std::function<const char*(const char* name)>;

// This process's environment.
const char* ProcessEnvironment(const char* name);

struct PartChoice {
  RunPart part;
  std::string error;  // not empty: a usage error naming the variable at fault
};

// Part K of `parts` from the one scheduler whose index variable is set. Two
// schedulers' indexes at once, none, a count that is not `parts`, an index
// outside the array, a value that is not a number or a Slurm array with a step
// or gaps is an error: a misread index would silently write the wrong records.
PartChoice SchedulerPart(int64_t parts, const EnvironmentLookup& environment);

}  // namespace rowsmith
