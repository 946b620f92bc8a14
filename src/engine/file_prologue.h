#pragma once
// What a file holds before its first record: the byte-order mark of UTF-8
// with BOM, then, for CSV with a header, the line of column names. Only the
// part that starts with record 1 has them; they are not records, so counts
// and progress leave them out.
#include "engine/block_buffer.h"
#include "engine/record_builder.h"

namespace rowsmith {

// Appends the prologue (possibly nothing) and ends it as a record ends, so
// that writes and cuts after a failure keep it whole.
void WriteFilePrologue(const RecordShape& shape, BlockBuffer& out);

}  // namespace rowsmith
