#pragma once
// rowsmith-batch --preview: the first records of a settings file's run on
// stdout, for reading in a terminal or as the file would hold them.
#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "engine/record_preview.h"

namespace rowsmith {

// The preview as UTF-8 lines: the header line, if any, then each record
// without its line end (whichever it is), each followed by LF; no byte-order
// mark. A character cut at the end (a preview cut at its limit) shows as U+FFFD.
std::string PreviewForTerminal(const RecordPreview& preview);

// Opens the settings file without asking (a question takes --yes or No), prints
// the preview (of the part chosen as a run chooses it, whose number and records
// are said on stderr), or the refusal on stderr, and returns the exit status.
// Writes no file.
int RunBatchPreview(const BatchOptions& options);

}  // namespace rowsmith
