#pragma once
// One generation run from a settings file, as a freshly started window runs it
// after opening that file and pressing "データ作成".
#include "cli/command_line.h"

namespace rowsmith {

inline constexpr int kExitWritten = 0;
inline constexpr int kExitFailed = 1;  // refused, declined or failed
inline constexpr int kExitUsage = 2;
// A cancelled run exits with 128 + the signal, as a shell reports it: 130 for
// Ctrl-C, 143 for SIGTERM, 129 for SIGHUP.

// Talks through stdin and stderr; returns the exit status.
int RunBatch(const BatchOptions& options);

}  // namespace rowsmith
