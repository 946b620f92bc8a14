#include "engine/default_cells.h"

namespace rowsmith {

void AppendDefaultCells(const RecordDigits& record, int64_t first, int64_t last, bool quoted,
                        BlockBuffer& out) {
  ColumnDigits column(static_cast<uint64_t>(first));
  for (int64_t c = first; c <= last; ++c) {
    char* at = out.Room(kMaxDefaultCellBytes);
    if (c > 1) *at++ = ',';
    if (quoted) *at++ = '"';
    std::memcpy(at, record.Digits(), 8);
    at[8] = '.';
    at += 9;
    std::memcpy(at, column.Shown(), static_cast<size_t>(column.ShownCount()));
    at += column.ShownCount();
    if (quoted) *at++ = '"';
    out.AdvanceTo(at);
    column.Increment();
    if ((c & 0xFFFF) == 0 && out.Failed()) return;
  }
}

}  // namespace rowsmith
