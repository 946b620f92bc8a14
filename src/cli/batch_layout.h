#pragma once
// rowsmith-batch --layout[=text|csv|json]: the record layout of a settings
// file's text with items (item, name, type, byte positions, length), for a
// fixed-length loader's definition: a table for people, counted from 1 as the
// preview's ruler counts, or CSV and JSON with the positions from 0 and from 1
// for scripts. Writes no file.
#include <string>

#include "cli/command_line.h"
#include "engine/record_layout.h"

namespace rowsmith {

// The layout as printed (UTF-8).
std::string LayoutText(const Setup& setup, const RecordLayout& layout, LayoutFormat format);

int RunBatchLayout(const BatchOptions& options);

}  // namespace rowsmith
