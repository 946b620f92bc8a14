#include "engine/block_buffer.h"

#include <algorithm>
#include <new>

namespace rowsmith {

BlockBuffer::~BlockBuffer() {
  // The block in flight lives in storage_: it must be written before that goes.
  if (writer_) writer_->Wait();
}

bool BlockBuffer::Allocate(size_t blockBytes) {
  blockBytes_ = std::max<size_t>(blockBytes, 1);
  const size_t blocks = writeInBackground_ ? 2 : 1;
  storage_.reset(new (std::nothrow) char[blocks * (blockBytes_ + kMaxPiece)]);
  if (!storage_) return false;
  UseBlock(storage_.get());
  return true;
}

void BlockBuffer::UseBlock(char* block) {
  start_ = cursor_ = recordStart_ = block;
  blockEnd_ = start_ + blockBytes_;
  limit_ = blockEnd_ + kMaxPiece;
}

void BlockBuffer::AppendInPieces(const char* data, size_t size) {
  while (size > 0) {
    if (cursor_ == limit_) Spill();
    size_t piece = std::min(size, static_cast<size_t>(limit_ - cursor_));
    std::memcpy(cursor_, data, piece);
    cursor_ += piece;
    data += piece;
    size -= piece;
  }
}

void BlockBuffer::Spill() {
  // After a failed write the rest of the run is discarded; the writer notices
  // Failed() at the end of the record and stops.
  // The record in progress stays behind and moves to the next block when it
  // fits there, so that a write that fails later leaves whole records only.
  const size_t unfinished = static_cast<size_t>(cursor_ - recordStart_);
  const size_t carried = recordStart_ > start_ && unfinished <= blockBytes_ ? unfinished : 0;
  const char* carriedFrom = cursor_ - carried;
  const size_t ready = static_cast<size_t>(cursor_ - start_) - carried;
  const bool endsRecord = carried == unfinished;
  cursor_ = recordStart_ = start_;
  if (failed_ || ready == 0) return;
  if (!writerTried_ && writeInBackground_) {
    writerTried_ = true;
    writer_.emplace(sink_);
    if (!writer_->Start()) writer_.reset();
  }
  if (!writer_) {
    NoteHandedOut(ready, endsRecord);
    failed_ = !sink_.Write(start_, ready);
  } else if (!writer_->Post(start_, ready)) {
    failed_ = true;  // the block in flight failed; this one was not handed out
  } else {
    NoteHandedOut(ready, endsRecord);
    // The block in flight is only read from here on, and only up to `ready`.
    UseBlock(start_ == storage_.get() ? storage_.get() + blockBytes_ + kMaxPiece : storage_.get());
  }
  if (failed_) return;
  std::memmove(start_, carriedFrom, carried);
  cursor_ += carried;
}

void BlockBuffer::WaitForWriter() {
  if (writer_ && !writer_->Wait()) failed_ = true;
}

void BlockBuffer::NoteHandedOut(size_t size, bool endsRecord) {
  boundaryBeforeLastWrite_ = lastBoundary_;
  handedOut_ += size;
  if (endsRecord) lastBoundary_ = handedOut_;
}

void BlockBuffer::WriteThrough(const char* data, size_t size, bool endsRecord) {
  recordStart_ = cursor_;  // everything held goes out first
  Spill();
  WaitForWriter();
  if (failed_ || size == 0) return;
  NoteHandedOut(size, endsRecord);
  failed_ = !sink_.Write(data, size);
}

bool BlockBuffer::Flush() {
  recordStart_ = cursor_;  // everything held goes out
  Spill();
  WaitForWriter();
  return !failed_;
}

}  // namespace rowsmith
