#pragma once
// One generation run: checks, name completion, overwrite question, open,
// the record writer of the GenType, close and the closing report.
#include <atomic>
#include <cstdint>
#include <string>

#include "engine/output_name.h"
#include "engine/run_host.h"
#include "model/setup.h"
#include "platform/clock.h"
#include "platform/path_map.h"

namespace rowsmith {

// Writer results.
inline constexpr int GEN_DONE = 0;
inline constexpr int GEN_FAILED = -1;
inline constexpr int GEN_CANCELLED = 2;

enum class RunOutcome {
  Refused,     // a check failed; nothing was created or changed
  Declined,    // the file exists and the user answered No
  OpenFailed,  // the output file could not be opened (or its name is too long / not mappable)
  Done,
  Failed,     // a write, an allocation or the close failed; the partial file stays
  Cancelled,  // whole records only
};

struct RunResult {
  RunOutcome outcome = RunOutcome::Refused;
  std::string completedName;   // code page 932, Windows form, once completed
  int64_t recordsWritten = 0;  // whole records in the file when Done or Cancelled
};

class OutputOpener;

// Where the run reads the time, maps Windows names to native paths and opens
// its output (the real file unless `opener` is given, as tests do to make
// writes or the close fail).
struct RunEnvironment {
  const Clock& clock;
  const DriveMap& drives;
  const OutputOpener* opener = nullptr;
};

// Runs on the caller's thread (the window starts it on a worker). `setup` is the
// snapshot taken when the run was started; `busy` is set by the caller before
// the call, polled after every record and cleared when the run ends.
RunResult GenerateThreadProc(const Setup& setup, std::atomic<int32_t>& busy, RunHost& host,
                             const RunEnvironment& env);

}  // namespace rowsmith
