#pragma once
// rowsmith-batch --preview: the first records of a settings file's run on
// stdout, for reading in a terminal or as the file would hold them.
#include <string>
#include <string_view>

#include "cli/command_line.h"

namespace rowsmith {

// Code page 932 with CR LF to UTF-8 with LF. A double-byte character cut at the
// end (a preview cut at its limit) shows as U+FFFD.
std::string PreviewForTerminal(std::string_view cp932);

// Opens the settings file without asking (a question takes --yes or No), prints
// the preview, or the refusal on stderr, and returns the exit status. Writes no
// file.
int RunBatchPreview(const BatchOptions& options);

}  // namespace rowsmith
