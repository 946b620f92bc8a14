/*
 * Writes default cells in one of two ways: straight into the buffer cell by cell, or, through
 * Make, into one prebuilt text for a run of columns. Make notes the offset of each cell's record
 * digits so that MadeDefaultCells can later patch those eight bytes for each record. Both ways go
 * through WriteCell, so the prebuilt text matches what cell-by-cell appending gives.
 */
#include "engine/default_cells.h"

namespace rowsmith {
namespace {

// Writes one cell at `at` and returns its end; the record digits start at
// at + (comma) + (quote).
char* WriteCell(char* at, const RecordDigits& record, const ColumnDigits& column, bool comma,
                bool quoted) {
  if (comma) *at++ = ',';
  if (quoted) *at++ = '"';
  std::memcpy(at, record.Digits(), 8);
  at[8] = '.';
  at += 9;
  std::memcpy(at, column.Shown(), static_cast<size_t>(column.ShownCount()));
  at += column.ShownCount();
  if (quoted) *at++ = '"';
  return at;
}

}  // namespace

void AppendDefaultCells(const RecordDigits& record, int64_t first, int64_t last, bool quoted,
                        BlockBuffer& out) {
  ColumnDigits column(static_cast<uint64_t>(first));
  for (int64_t c = first; c <= last; ++c) {
    out.AdvanceTo(WriteCell(out.Room(kMaxDefaultCellBytes), record, column, c > 1, quoted));
    column.Increment();
    // Failure is checked only every 65536 columns, which keeps the loop cheap; up to that many
    // cells may still be written into a failed buffer before the stop.
    if ((c & 0xFFFF) == 0 && out.Failed()) return;
  }
}

std::optional<MadeDefaultCells> MadeDefaultCells::Make(int64_t first, int64_t last, bool quoted,
                                                       size_t maxBytes) {
  MadeDefaultCells made;
  // Record 0 only fills the digit slots, which AppendTo overwrites with each record's digits.
  RecordDigits record(0);
  ColumnDigits column(static_cast<uint64_t>(first));
  char cell[kMaxDefaultCellBytes];
  for (int64_t c = first; c <= last; ++c) {
    char* end = WriteCell(cell, record, column, c > 1, quoted);
    size_t size = static_cast<size_t>(end - cell);
    // The limit covers the whole text. For example, with maxBytes 20 and quoted cells, column 1
    // takes 15 bytes and column 2 takes 16, and 31 > 20 abandons the build at column 2.
    if (made.text_.size() + size > maxBytes) return std::nullopt;
    made.recordDigitsAt_.push_back(
        static_cast<uint32_t>(made.text_.size() + (c > 1 ? 1 : 0) + (quoted ? 1 : 0)));
    made.text_.append(cell, size);
    column.Increment();
  }
  return made;
}

}  // namespace rowsmith
