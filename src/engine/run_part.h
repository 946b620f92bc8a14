#pragma once
// A run split into parts that separate processes or machines write: part K of
// N holds the K-th of N contiguous ranges of the records, whose sizes differ by
// at most one record, so the parts joined in order are the whole run.
#include <cstdint>

namespace rowsmith {

struct RunPart {
  int64_t index = 1;  // K, 1 <= K <= count
  int64_t count = 1;  // N

  bool IsWholeRun() const { return count == 1; }
};

struct RecordRange {
  int64_t first = 1;
  int64_t last = 0;  // first > last: no records (more parts than records)

  int64_t Count() const { return last - first + 1; }
};

// The records of `part` among `records` (>= 0); the earlier parts take the one
// record more.
RecordRange PartRange(int64_t records, RunPart part);

}  // namespace rowsmith
