#pragma once
// The cell a CSV column gets when no item fills it: the record number as eight
// digits and the column number as at least four, both modulo 10^8, joined by a
// full stop ("00000001.0001"), quoted or bare.
#include <cstdint>

#include "engine/block_buffer.h"
#include "engine/decimal_digits.h"

namespace rowsmith {

// The bytes of one cell at most, with its separator and quotes.
inline constexpr size_t kMaxDefaultCellBytes = 1 + 1 + 8 + 1 + 8 + 1;

// Appends the cells of columns first..last, each preceded by a comma unless it
// is column 1. Stops early once the buffer has failed, since the rest would be lost.
void AppendDefaultCells(const RecordDigits& record, int64_t first, int64_t last, bool quoted,
                        BlockBuffer& out);

}  // namespace rowsmith
