#pragma once
// One generation run from a settings file, as a freshly started window runs it
// after opening that file and pressing "データ作成".
#include "cli/command_line.h"

namespace rowsmith {

inline constexpr int kExitWritten = 0;
inline constexpr int kExitFailed = 1;  // refused, declined or failed
inline constexpr int kExitUsage = 2;
inline constexpr int kExitCancelled = 130;  // as a shell reports a command ended by Ctrl-C

// Talks through stdin and stderr; returns the exit status.
int RunBatch(const BatchOptions& options);

}  // namespace rowsmith
