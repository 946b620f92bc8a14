#pragma once
// What every record writer works with, and the loop they all share.
#include <cstdint>

#include "engine/block_buffer.h"
#include "engine/record_loop.h"
#include "engine/writer_status.h"
#include "model/item_table.h"
#include "platform/clock.h"

namespace rowsmith {

struct WriterContext {
  int64_t records;  // at least 1
  int64_t columns;  // nItemCount: columns, characters or item positions; at least 1
  const ItemTable& items;
  const Clock& clock;
  BlockBuffer& out;
  RecordLoop& loop;
  int64_t recordsDone = 0;
};

// Runs `buildRecord(r)` for r = 1 .. records, with the progress rule and a
// cancel poll after every record; the buffer is flushed on every way out, so
// a cancelled file holds whole records.
template <class BuildRecord>
WriterStatus RunRecords(WriterContext& context, BuildRecord&& buildRecord) {
  for (int64_t record = 1; record <= context.records; ++record) {
    buildRecord(record);
    context.out.EndRecord();
    if (context.out.Failed()) return WriterStatus::GEN_FAILED;
    context.recordsDone = record;
    if (!context.loop.AfterRecord(record)) {
      return context.out.Flush() ? WriterStatus::GEN_CANCELLED : WriterStatus::GEN_FAILED;
    }
  }
  return context.out.Flush() ? WriterStatus::GEN_DONE : WriterStatus::GEN_FAILED;
}

// One per GenType.
WriterStatus WriteCsvEasy(WriterContext& context);
WriterStatus WriteCsvQuoted(WriterContext& context);
WriterStatus WriteCsvBare(WriterContext& context);
WriterStatus WriteTextZero(WriterContext& context);
WriterStatus WriteTextSpace(WriterContext& context);
WriterStatus WriteTextRandom(WriterContext& context);
WriterStatus WriteTextItems(WriterContext& context);

// The one of them that serves `genType`; GEN_FAILED, writing nothing, for a
// value outside 1..7 (the run's checks refuse those first).
WriterStatus WriteRecords(int genType, WriterContext& context);

}  // namespace rowsmith
