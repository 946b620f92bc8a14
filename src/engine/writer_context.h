#pragma once
// What every record writer works with, and the loop they all share.
#include <cstdint>

#include "engine/block_buffer.h"
#include "engine/generation_run.h"
#include "engine/record_loop.h"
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
int RunRecords(WriterContext& context, BuildRecord&& buildRecord) {
  for (int64_t record = 1; record <= context.records; ++record) {
    buildRecord(record);
    context.out.EndRecord();
    if (context.out.Failed()) return GEN_FAILED;
    context.recordsDone = record;
    if (!context.loop.AfterRecord(record)) {
      return context.out.Flush() ? GEN_CANCELLED : GEN_FAILED;
    }
  }
  return context.out.Flush() ? GEN_DONE : GEN_FAILED;
}

// One per GenType; each returns GEN_DONE, GEN_FAILED or GEN_CANCELLED.
int WriteCsvEasy(WriterContext& context);
int WriteCsvQuoted(WriterContext& context);
int WriteCsvBare(WriterContext& context);
int WriteTextZero(WriterContext& context);
int WriteTextSpace(WriterContext& context);
int WriteTextRandom(WriterContext& context);
int WriteTextItems(WriterContext& context);

}  // namespace rowsmith
