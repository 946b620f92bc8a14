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
  storage_.reset(new (std::nothrow) char[2 * (blockBytes_ + kMaxPiece)]);
  if (!storage_) return false;
  UseBlock(storage_.get());
  return true;
}

void BlockBuffer::UseBlock(char* block) {
  start_ = cursor_ = block;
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
  const size_t held = static_cast<size_t>(cursor_ - start_);
  cursor_ = start_;
  if (failed_ || held == 0) return;
  if (!writerTried_) {
    writerTried_ = true;
    writer_.emplace(sink_);
    if (!writer_->Start()) writer_.reset();
  }
  if (!writer_) {
    failed_ = !sink_.Write(start_, held);
    return;
  }
  if (!writer_->Post(start_, held)) {
    failed_ = true;
    return;
  }
  char* other =
      start_ == storage_.get() ? storage_.get() + blockBytes_ + kMaxPiece : storage_.get();
  UseBlock(other);
}

void BlockBuffer::WaitForWriter() {
  if (writer_ && !writer_->Wait()) failed_ = true;
}

void BlockBuffer::WriteThrough(const char* data, size_t size) {
  Spill();
  WaitForWriter();
  if (!failed_ && size > 0) failed_ = !sink_.Write(data, size);
}

bool BlockBuffer::Flush() {
  Spill();
  WaitForWriter();
  return !failed_;
}

}  // namespace rowsmith
