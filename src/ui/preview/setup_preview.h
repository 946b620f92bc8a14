#pragma once
// What the preview window shows of a set-up: its first records as a table,
// with the fields its ruler marks and the warning its texts call for. Runs on
// a pool thread, from its own copy of the set-up.
#include "model/setup.h"
#include "platform/clock.h"
#include "ui/preview/preview_table.h"

namespace rowsmith {

PreviewTable PreviewSetup(const Setup& setup, int records, const Clock& clock);

}  // namespace rowsmith
