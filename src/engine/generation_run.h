#pragma once
// One generation run: the set-up checks, then name completion, overwrite
// question and open, then the record writer of the format and the close,
// then the closing report.
#include <atomic>
#include <cstdint>
#include <string>

#include "engine/output_name.h"
#include "engine/run_host.h"
#include "engine/run_part.h"
#include "model/setup.h"
#include "platform/clock.h"
#include "platform/path_map.h"
#include "types/param_check.h"

namespace rowsmith {

// How a run ended: the one result the window, the command line and the tests read.
enum class RunOutcome {
  Refused,     // a check failed; nothing was created or changed
  Declined,    // the file exists and the user answered No
  OpenFailed,  // the output file could not be opened (or its name is too long / not mappable)
  Done,
  Failed,      // a write, an allocation or the close failed; the partial file stays
  Cancelled,   // whole records only
  ReaderLeft,  // standard output's reader went away after taking some bytes; nothing is said
};

struct RunResult {
  RunOutcome outcome = RunOutcome::Refused;
  std::string completedName;   // code page 932, Windows form, once completed (SettingsName only)
  std::string outputPath;      // the native path (UTF-8) once known; empty for standard output
  int64_t recordsWritten = 0;  // whole records in the file when Done or Cancelled
                               // (0 when a stop ended a write, started or not)
  // Cancelled only: a stop cut the last write short, because its reader took
  // no more of it, so the output (a pipe, which cannot be cut back) may end
  // inside a record.
  bool writeCutShort = false;
};

class OutputOpener;

// Where the records go.
struct OutputTarget {
  enum class Kind {
    // The file-name text of the set-up, completed (drive, extension) and
    // mapped as the window does it; an existing file is overwritten only on Yes.
    SettingsName,
    // `nativePath` exactly as given; an existing file is overwritten only on
    // Yes, a device or pipe (/dev/null) without asking.
    ExactPath,
    // Standard output: no name and no question, and no closing message.
    StandardOutput,
  };
  Kind kind = Kind::SettingsName;
  std::string nativePath;  // ExactPath only
  // SettingsName only: the completed name takes the part's ".partK-of-N", as
  // a run that is one of several parts names its file.
  bool namesPart = false;
};

// Where the run reads the time, maps Windows names to native paths and opens
// its output (the real file unless `opener` is given, as tests do to make
// writes or the close fail).
struct RunEnvironment {
  const Clock& clock;  // unless the set-up fixes the moment (OutputOptions::now)
  const DriveMap& drives;
  const OutputOpener* opener = nullptr;
  OutputTarget target = {};
  int threads = 0;  // threads building records; 0 for one per usable processor
  // Only this part of the records is written; the checks are on the whole run.
  RunPart part = {};
  // The settings file being run (native path), which the output must never
  // be; empty when the set-up comes from elsewhere.
  std::string settingsFile;
  // Whether a missing output folder is offered to be made (a question); else
  // opening the output fails as for any other reason.
  bool offerToMakeFolder = false;
  // How a refused item's message names its keys.
  KeyNaming keyNaming = KeyNaming::Key;
};

// Runs on the caller's thread (the window starts it on a worker). `setup` is the
// snapshot taken when the run was started; `busy` is set by the caller before
// the call, polled after every record and cleared when the run ends.
RunResult GenerateThreadProc(const Setup& setup, std::atomic<int32_t>& busy, RunHost& host,
                             const RunEnvironment& env);

}  // namespace rowsmith
