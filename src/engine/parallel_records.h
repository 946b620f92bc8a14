#pragma once
// Records built on worker threads a chunk at a time and written in order, so
// the output is the same as one thread makes and the file holds whole records
// at every moment. The worker that builds the chunk due next writes it, and
// then those after it that are already built; the others go on building.
#include "engine/writer_context.h"

namespace rowsmith {

// Writes records first..last of the run with `threads` threads building and
// writing while the caller reports. With one thread, for runs that gain nothing from more
// (constant lines, which are never built one by one), for records too long to
// hold a few at a time in memory, and when no thread can be had, it is
// WriteRecords on the caller's thread. No more workers start than there are
// chunks to build. Progress and the cancel poll come after
// every chunk (about a block of records); a failed write stops the run at the
// chunk it happened in.
WriterStatus WriteRecordsOnThreads(WriterContext& context, int threads);

// One per processor this process may use (its affinity mask and its
// cgroup's CPU quota).
int DefaultThreadCount();

}  // namespace rowsmith
