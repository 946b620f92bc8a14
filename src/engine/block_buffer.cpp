#include "engine/block_buffer.h"

#include <algorithm>
#include <new>

namespace rowsmith {

bool BlockBuffer::Allocate(size_t blockBytes) {
  blockBytes = std::max<size_t>(blockBytes, 1);
  storage_.reset(new (std::nothrow) char[blockBytes + kMaxPiece]);
  if (!storage_) return false;
  start_ = cursor_ = storage_.get();
  blockEnd_ = start_ + blockBytes;
  limit_ = blockEnd_ + kMaxPiece;
  return true;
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
  if (!failed_ && cursor_ > start_) failed_ = !sink_.Write(start_, cursor_ - start_);
  cursor_ = start_;
}

void BlockBuffer::WriteThrough(const char* data, size_t size) {
  Spill();
  if (!failed_ && size > 0) failed_ = !sink_.Write(data, size);
}

bool BlockBuffer::Flush() {
  Spill();
  return !failed_;
}

}  // namespace rowsmith
