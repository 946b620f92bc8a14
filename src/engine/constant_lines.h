#pragma once
// Writing the same line for every record (zero and blank fill): the line is
// made once, and a block of copies of it is made once, so the record loop only
// counts records, sends progress and polls for a cancel.
#include "engine/writer_context.h"

namespace rowsmith {

// `columns` bytes of `fill`, then CR LF, for every record.
WriterStatus WriteConstantLines(WriterContext& context, char fill);

}  // namespace rowsmith
