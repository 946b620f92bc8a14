#pragma once
// What every record writer works with, and the loop they all share.
#include <cstdint>

#include "engine/block_buffer.h"
#include "engine/record_builder.h"
#include "engine/record_loop.h"
#include "engine/writer_status.h"

namespace rowsmith {

struct WriterContext {
  RecordShape shape;
  int64_t first;  // records first..last (1-based, first <= last) of the run are written
  int64_t last;
  BlockBuffer& out;
  RecordLoop& loop;         // counts the records of first..last
  int64_t recordsDone = 0;  // of first..last, whole in the output

  int64_t RecordCount() const { return last - first + 1; }
};

// Writes records first..last of the run with the writer of its format, on
// this thread.
WriterStatus WriteRecords(WriterContext& context);

// Builds every record with `builder`, with the progress rule and a cancel poll
// after every record; the buffer is flushed on every way out, so a cancelled
// file holds whole records.
WriterStatus RunRecords(WriterContext& context, RecordBuilder& builder);

}  // namespace rowsmith
