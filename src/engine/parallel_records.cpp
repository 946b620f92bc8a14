#include "engine/parallel_records.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/byte_sink.h"
#include "engine/chunk_clock.h"
#include "engine/format_writers.h"
#include "platform/cpu_count.h"

namespace rowsmith {
namespace {

// A chunk is about this many bytes of records.
constexpr size_t kChunkBytes = size_t{1} << 20;
// A slot's block holds a chunk and an eighth more, for records longer than
// those the chunk was sized by.
constexpr size_t kSlotBytes = kChunkBytes + kChunkBytes / 8;
// Longer records are built on one thread, so that a chunk stays near a block.
constexpr size_t kMaxThreadedRecordBytes = kChunkBytes / 4;
// Default cells are at most 20 bytes; a longer line is never measured.
constexpr int64_t kMaxThreadedColumns = static_cast<int64_t>(kMaxThreadedRecordBytes) / 20;
// Chunks built ahead of the writer, per worker: enough to keep every worker
// busy while the writer waits for the oldest.
constexpr int kChunksPerWorker = 2;

class AppendingSink final : public ByteSink {
 public:
  bool Write(const char* data, size_t size) override {
    target->append(data, size);
    return true;
  }
  std::string* target = nullptr;
};

// A worker's builder reads the worker's own clock, set for each chunk.
struct Worker {
  explicit Worker(const RecordShape& run)
      : clock(run.clock), shape{run.format, run.columns, run.items, clock, run.values} {}
  ChunkClock clock;
  RecordShape shape;
  std::unique_ptr<RecordBuilder> builder;
  std::thread thread;
};

// A chunk is built straight into its slot's block and written from there. A
// chunk that outgrows the block (its records grew longer than the first)
// starts in `spilled`.
struct Slot {
  Slot() { sink.target = &spilled; }
  std::string spilled;
  AppendingSink sink;
  BlockBuffer out{sink, false};
  bool built = false;  // under the run's mutex: the chunk waits to be written
};

class ChunkedRun {
 public:
  ChunkedRun(WriterContext& context, int64_t chunkRecords)
      : context_(context),
        chunkRecords_(chunkRecords),
        chunks_((context.RecordCount() + chunkRecords - 1) / chunkRecords) {}

  ~ChunkedRun() { StopWorkers(); }

  // Prepares and starts up to `count` workers, the first being `first`; false
  // when none could start. The blocks are taken before any thread starts, so
  // that a lack of memory only means fewer workers; the other workers make
  // their builders on their own threads, side by side, and a worker whose
  // builder cannot be made leaves the chunks to the others.
  bool StartWorkers(int count, std::unique_ptr<Worker> first) {
    for (int k = 0; k < count; ++k) {
      std::vector<std::unique_ptr<Slot>> slots(kChunksPerWorker);
      bool made = true;
      for (auto& slot : slots) {
        slot = std::make_unique<Slot>();
        made = made && slot->out.Allocate(kSlotBytes);
      }
      if (!made) break;
      workers_.push_back(k == 0 ? std::move(first) : std::make_unique<Worker>(context_.shape));
      for (auto& slot : slots) slots_.push_back(std::move(slot));
    }
    for (auto& worker : workers_) {
      try {
        worker->thread = std::thread(&ChunkedRun::Work, this, std::ref(*worker));
      } catch (const std::system_error&) {
        break;
      }
      ++started_;
    }
    return started_ > 0;
  }

  // Follows the chunks as the workers write them, in order, and reports each;
  // the workers are stopped and joined before it returns, so the run's output
  // is the caller's alone again.
  WriterStatus Follow() {
    WriterStatus status = WriterStatus::GEN_DONE;
    for (int64_t chunk = 0; chunk < chunks_; ++chunk) {
      int64_t written;
      bool failed;
      {
        std::unique_lock lock(mutex_);
        chunkWritten_.wait(lock, [&] { return written_ > chunk || writeFailed_; });
        written = written_;
        failed = writeFailed_;
      }
      if (failed) {
        status = WriterStatus::GEN_FAILED;
        break;
      }
      context_.recordsDone = std::min(written * chunkRecords_, context_.RecordCount());
      if (!context_.loop.AfterRecords(context_.recordsDone)) {
        status = WriterStatus::GEN_CANCELLED;
        break;
      }
    }
    StopWorkers();
    // A worker may have written one more chunk while the run was cancelled.
    context_.recordsDone = std::min(written_ * chunkRecords_, context_.RecordCount());
    return status;
  }

 private:
  Slot& SlotOf(int64_t chunk) { return *slots_[static_cast<size_t>(chunk) % slots_.size()]; }

  void Work(Worker& worker) {
    if (!worker.builder) {
      try {
        worker.builder = MakeRecordBuilder(worker.shape);
      } catch (const std::bad_alloc&) {
        return;
      }
    }
    for (;;) {
      int64_t chunk;
      {
        std::unique_lock lock(mutex_);
        // A chunk's slot is free once the chunk that last used it is written.
        slotFree_.wait(lock, [&] {
          return stopping_ || next_ >= chunks_ ||
                 next_ < written_ + static_cast<int64_t>(slots_.size());
        });
        if (stopping_ || next_ >= chunks_) return;
        chunk = next_++;
        // Chunks are taken in record order: each stands at its moment, never
        // before the chunk before it, however late that one is built.
        lastMoment_ = std::max(lastMoment_, context_.shape.clock.NowSeconds());
        worker.clock.StandAt(lastMoment_);
      }
      Slot& slot = SlotOf(chunk);
      const int64_t first = context_.first + chunk * chunkRecords_;
      const int64_t last = std::min(first + chunkRecords_ - 1, context_.last);
      for (int64_t record = first; record <= last; ++record) {
        worker.builder->Build(record, slot.out);
        slot.out.EndRecord();
      }
      // Chunks are written in order. The worker that built the chunk due next
      // writes it, while it is still in that core's cache, and then those after
      // it that are already built; a worker whose chunk must wait goes on
      // building instead of waiting for its turn.
      std::unique_lock lock(mutex_);
      slot.built = true;
      if (writing_ || written_ != chunk) continue;
      writing_ = true;
      while (!stopping_ && written_ < chunks_ && SlotOf(written_).built) {
        Slot& ready = SlotOf(written_);
        lock.unlock();
        if (!ready.spilled.empty()) {
          context_.out.WriteThrough(ready.spilled.data(), ready.spilled.size());
        }
        context_.out.WriteThrough(ready.out.Storage(), ready.out.HeldBytes());
        const bool failed = context_.out.Failed();
        ready.spilled.clear();
        ready.out.Discard();
        lock.lock();
        ready.built = false;
        if (failed) {
          writeFailed_ = true;
          stopping_ = true;  // nothing more is written after a failed write
        } else {
          ++written_;
        }
        chunkWritten_.notify_all();
        slotFree_.notify_all();
      }
      writing_ = false;
    }
  }

  void StopWorkers() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    slotFree_.notify_all();
    chunkWritten_.notify_all();
    for (auto& worker : workers_) {
      if (worker->thread.joinable()) worker->thread.join();
    }
  }

  WriterContext& context_;
  const int64_t chunkRecords_;
  const int64_t chunks_;
  std::vector<std::unique_ptr<Worker>> workers_;
  int started_ = 0;
  std::vector<std::unique_ptr<Slot>> slots_;

  std::mutex mutex_;
  std::condition_variable slotFree_;      // workers wait for a slot
  std::condition_variable chunkWritten_;  // for a worker's turn to write, and for Follow
  int64_t next_ = 0;                      // the next chunk to build
  int64_t written_ = 0;                   // chunks written
  int64_t lastMoment_ = INT64_MIN;        // the clock of the chunk taken last
  bool writeFailed_ = false;
  bool writing_ = false;  // a worker writes the chunks that are ready
  bool stopping_ = false;
};

// The longest of the first, middle and last records, which sets how many
// records make a chunk. Records grow along a run (serial numbers gain digits),
// and a chunk that outgrows its slot costs a copy of the slot's block.
size_t MeasureLongestRecord(const WriterContext& context, RecordBuilder& builder) {
  AppendingSink sink;
  std::string bytes;
  sink.target = &bytes;
  BlockBuffer out(sink, false);
  if (!out.Allocate(kChunkBytes)) return 0;
  size_t longest = 0;
  for (int64_t record :
       {context.first, context.first + (context.last - context.first) / 2, context.last}) {
    bytes.clear();
    builder.Build(record, out);
    out.Flush();
    longest = std::max(longest, bytes.size());
  }
  return longest;
}

bool BuildsOnThreads(const RecordShape& shape) {
  switch (WriterOf(shape.format).threading) {
    case Threading::Never:
      return false;
    case Threading::Always:
      return true;
    case Threading::UpToLimit:
      return shape.columns <= kMaxThreadedColumns;
  }
  return false;
}

}  // namespace

WriterStatus WriteRecordsOnThreads(WriterContext& context, int threads) {
  if (threads <= 1 || !BuildsOnThreads(context.shape)) return WriteRecords(context);
  // The builder that measures becomes the first worker's.
  auto first = std::make_unique<Worker>(context.shape);
  first->clock.StandAt(context.shape.clock.NowSeconds());
  first->builder = MakeRecordBuilder(first->shape);
  if (!first->builder) return WriteRecords(context);
  const size_t recordBytes = MeasureLongestRecord(context, *first->builder);
  // A run on the caller's thread makes a builder of its own, which reads the
  // run's clock: the measuring one goes first, so that one builder is held.
  auto onCallersThread = [&] {
    first.reset();
    return WriteRecords(context);
  };
  if (recordBytes == 0 || recordBytes > kMaxThreadedRecordBytes) return onCallersThread();
  const int64_t chunkRecords = static_cast<int64_t>(kChunkBytes / recordBytes);
  // A worker without a chunk to build would only take its memory.
  const int64_t chunks = (context.RecordCount() + chunkRecords - 1) / chunkRecords;
  if (chunks <= 1) return onCallersThread();
  ChunkedRun run(context, chunkRecords);
  if (!run.StartWorkers(static_cast<int>(std::min<int64_t>(threads, chunks)), std::move(first))) {
    return onCallersThread();
  }
  WriterStatus status = run.Follow();
  if (!context.out.Flush()) status = WriterStatus::GEN_FAILED;
  return status;
}

int DefaultThreadCount() {
  return UsableCpuCount();
}

}  // namespace rowsmith
