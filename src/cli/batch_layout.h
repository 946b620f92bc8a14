#pragma once
// rowsmith-batch --layout: the record layout of a settings file's text with
// items (item, type, byte offset, width), for a fixed-length loader's
// definition. Writes no file.
#include <string>

#include "cli/command_line.h"
#include "engine/record_layout.h"

namespace rowsmith {

// The layout as printed (UTF-8).
std::string LayoutText(const Setup& setup, const RecordLayout& layout);

int RunBatchLayout(const BatchOptions& options);

}  // namespace rowsmith
