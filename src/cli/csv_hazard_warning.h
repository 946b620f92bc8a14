#pragma once
// The warning the window shows beside a CSV set-up whose texts quoting as-is
// cannot hold (engine/csv_text_hazards.h), said on the batch command's
// terminal. It is a warning, not a note: --quiet keeps it, since the file
// written will not read back as CSV.
#include <span>
#include <string>

#include "engine/csv_text_hazards.h"
#include "engine/run_host.h"
#include "model/setup.h"

namespace rowsmith {

// The sentence naming the first items at fault and counting the rest; empty
// when there are none.
std::string CsvHazardWarning(std::span<const CsvTextHazard> hazards);

// Says the warning for the file that `setup` writes in `columns` columns.
void WarnOfCsvHazards(const Setup& setup, int64_t columns, RunHost& host);

}  // namespace rowsmith
