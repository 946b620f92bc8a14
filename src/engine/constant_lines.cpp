#include "engine/constant_lines.h"

#include <algorithm>
#include <cstring>

namespace rowsmith {
namespace {

// Lines that fit in the block: whole copies of the line, written a block at a time.
WriterStatus WriteShortLines(WriterContext& context, const char* block, int64_t lineBytes,
                             int64_t linesPerBlock) {
  int64_t pending = 0;
  auto writePending = [&] {
    context.out.WriteThrough(block, static_cast<size_t>(pending * lineBytes));
    pending = 0;
    return !context.out.Failed();
  };
  for (int64_t done = 1; done <= context.RecordCount(); ++done) {
    if (++pending == linesPerBlock && !writePending()) return WriterStatus::GEN_FAILED;
    context.recordsDone = done;
    if (!context.loop.AfterRecord(done))
      return writePending() ? WriterStatus::GEN_CANCELLED : WriterStatus::GEN_FAILED;
  }
  return writePending() ? WriterStatus::GEN_DONE : WriterStatus::GEN_FAILED;
}

// Lines longer than the block: each line is written in pieces of fill, the last
// piece ending in the line end. `chunk` is `fillBytes` of fill followed by the line end.
WriterStatus WriteLongLines(WriterContext& context, const char* chunk, int64_t fillBytes,
                            int64_t endBytes) {
  const int64_t wholeChunks = context.shape.columns / fillBytes;
  const int64_t rest = context.shape.columns % fillBytes;
  for (int64_t done = 1; done <= context.RecordCount(); ++done) {
    for (int64_t k = 0; k < wholeChunks; ++k) {
      context.out.WriteThrough(chunk, static_cast<size_t>(fillBytes), false);
    }
    context.out.WriteThrough(chunk + fillBytes - rest, static_cast<size_t>(rest + endBytes));
    if (context.out.Failed()) return WriterStatus::GEN_FAILED;
    context.recordsDone = done;
    if (!context.loop.AfterRecord(done)) return WriterStatus::GEN_CANCELLED;
  }
  return WriterStatus::GEN_DONE;
}

}  // namespace

WriterStatus WriteConstantLines(WriterContext& context, char fill) {
  // The prologue (a byte-order mark, say) still waits in the block: it goes out first.
  char* made = context.out.EmptiedStorage();
  if (context.out.Failed()) return WriterStatus::GEN_FAILED;
  const int64_t capacity = static_cast<int64_t>(context.out.Capacity());
  const std::string_view lineEnd = context.shape.LineEnd();
  const auto endBytes = static_cast<int64_t>(lineEnd.size());
  const int64_t lineBytes = context.shape.columns + endBytes;
  if (lineBytes > capacity) {
    const int64_t fillBytes = capacity - 2;
    std::memset(made, fill, static_cast<size_t>(fillBytes));
    std::memcpy(made + fillBytes, lineEnd.data(), lineEnd.size());
    return WriteLongLines(context, made, fillBytes, endBytes);
  }
  const int64_t linesPerBlock = capacity / lineBytes;
  const int64_t madeBytes = linesPerBlock * lineBytes;
  std::memset(made, fill, static_cast<size_t>(context.shape.columns));
  std::memcpy(made + context.shape.columns, lineEnd.data(), lineEnd.size());
  for (int64_t copied = lineBytes; copied < madeBytes;) {
    int64_t piece = std::min(copied, madeBytes - copied);  // doubling copies
    std::memcpy(made + copied, made, static_cast<size_t>(piece));
    copied += piece;
  }
  return WriteShortLines(context, made, lineBytes, linesPerBlock);
}

}  // namespace rowsmith
