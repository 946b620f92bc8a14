#pragma once
// Says which item texts a CSV file written with quoting as-is cannot hold, and
// what to choose instead (UTF-8), for the preview's status line and the item
// dialog: a warning in place, never a box to dismiss.
#include <span>
#include <string>

#include "engine/csv_text_hazards.h"

namespace rowsmith {

// "注意：項目番号2の値に「"」があり、…「RFC 4180（引用符を二重に）」にして下さい。";
// empty for no hazard.
std::string CsvHazardsText(std::span<const CsvTextHazard> hazards);

}  // namespace rowsmith
