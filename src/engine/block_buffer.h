#pragma once
// Records are built straight into a large block that is written out when it
// fills, so a run makes a few large writes instead of one per record. A record
// that outgrows the room left moves whole to the next block, so writes end on
// record boundaries; only a record longer than the block streams through it in
// pieces. Once a first block has filled, blocks are written on a thread of
// their own while the next one is built in a second block, unless the caller
// asks for every write on its own thread.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>

#include "engine/background_writer.h"
#include "engine/byte_sink.h"

namespace rowsmith {

class BlockBuffer {
 public:
  static constexpr size_t kBlockBytes = size_t{1} << 20;
  // The most a writer may put at Room() in one go.
  static constexpr size_t kMaxPiece = 4096;

  // Without `writeInBackground` every block is written on the caller's thread
  // and only one block is held.
  explicit BlockBuffer(ByteSink& sink, bool writeInBackground = true)
      : sink_(sink), writeInBackground_(writeInBackground) {}
  ~BlockBuffer();

  // False when the memory cannot be had. `blockBytes` is smaller only in tests.
  bool Allocate(size_t blockBytes = kBlockBytes);

  // Space for at least `size` (<= kMaxPiece) bytes at the end; what is already held
  // is written out first when the block has less room. Fill it, then Advance.
  char* Room(size_t size) {
    if (static_cast<size_t>(limit_ - cursor_) < size) Spill();
    return cursor_;
  }
  void Advance(size_t size) { cursor_ += size; }
  void AdvanceTo(char* end) { cursor_ = end; }

  void Append(const char* data, size_t size) {
    if (static_cast<size_t>(limit_ - cursor_) >= size) {
      std::memcpy(cursor_, data, size);
      cursor_ += size;
    } else {
      AppendInPieces(data, size);
    }
  }
  void Append(char c) {
    *Room(1) = c;
    ++cursor_;
  }

  // Called between records: a full block goes out here, so blocks end on record
  // boundaries whenever records are shorter than a block.
  void EndRecord() {
    recordStart_ = cursor_;
    if (cursor_ >= blockEnd_) Spill();
  }

  // Writes out what is held, then `data` as it is, without copying it into the
  // block: for output that is ready made, such as a block of constant lines.
  // `endsRecord` is false for a piece of a record that continues.
  void WriteThrough(const char* data, size_t size, bool endsRecord = true);

  // Writes out what is held (a file's prologue, say), then gives the current
  // block's whole storage, empty, for a writer that makes its output in place
  // and writes it with WriteThrough instead of appending. Check Failed() after.
  char* EmptiedStorage() {
    Flush();
    return start_;
  }
  size_t Capacity() const { return static_cast<size_t>(limit_ - start_); }
  // Where what is held starts (HeldBytes of them).
  const char* Storage() const { return start_; }

  // What is held and not yet written, from Storage(): whole records after
  // EndRecord. A buffer that writes on its caller's thread can be read there
  // and then emptied with Discard instead of being flushed.
  size_t HeldBytes() const { return static_cast<size_t>(cursor_ - start_); }
  void Discard() { cursor_ = recordStart_ = start_; }

  // Writes out everything held and waits until it is written. False once any
  // write of the run has failed.
  bool Flush();
  // A failed write is noticed here at the latest one block after it happened;
  // everything made after it is discarded.
  bool Failed() const { return failed_; }
  // Once Failed(): the bytes handed out before the write that failed, up to the
  // end of the last whole record among them. Cut there, the output holds whole
  // records only.
  uint64_t WholeRecordBytesBeforeFailure() const { return boundaryBeforeLastWrite_; }

 private:
  void Spill();
  void AppendInPieces(const char* data, size_t size);
  void UseBlock(char* block);
  void WaitForWriter();
  // Called as each write is handed out, so that the last one noted is the one
  // that failed when a failure is seen.
  void NoteHandedOut(size_t size, bool endsRecord);

  ByteSink& sink_;
  const bool writeInBackground_;
  std::unique_ptr<char[]> storage_;  // one or two blocks of blockBytes + kMaxPiece
  size_t blockBytes_ = 0;
  char* start_ = nullptr;
  char* cursor_ = nullptr;
  char* recordStart_ = nullptr;  // where the record being built began
  char* blockEnd_ = nullptr;
  char* limit_ = nullptr;
  bool failed_ = false;
  bool writerTried_ = false;
  uint64_t handedOut_ = 0;
  uint64_t lastBoundary_ = 0;  // handedOut_ at the end of the last whole record
  uint64_t boundaryBeforeLastWrite_ = 0;
  std::optional<BackgroundWriter> writer_;
};

}  // namespace rowsmith
