#pragma once
// The cell a CSV column gets when no item fills it: the record number as eight
// digits and the column number as at least four, both modulo 10^8, joined by a
// full stop ("00000001.0001"), quoted or bare.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/block_buffer.h"
#include "engine/decimal_digits.h"

namespace rowsmith {

// The bytes of one cell at most, with its separator and quotes.
inline constexpr size_t kMaxDefaultCellBytes = 1 + 1 + 8 + 1 + 8 + 1;

// Appends the cells of columns first..last, each preceded by a comma unless it
// is column 1. Stops early once the buffer has failed, since the rest would be lost.
void AppendDefaultCells(const RecordDigits& record, int64_t first, int64_t last, bool quoted,
                        BlockBuffer& out);

// The same cells made once for a run: between records only the record digits
// change, so they are patched in place and the text is copied out whole.
class MadeDefaultCells {
 public:
  // Nullopt when the cells would take more than `maxBytes`; the caller then
  // appends them cell by cell.
  static std::optional<MadeDefaultCells> Make(int64_t first, int64_t last, bool quoted,
                                              size_t maxBytes);

  void SetRecord(const RecordDigits& record) {
    char* text = text_.data();
    for (uint32_t at : recordDigitsAt_) std::memcpy(text + at, record.Digits(), 8);
  }
  void AppendTo(BlockBuffer& out) const { out.Append(text_.data(), text_.size()); }
  size_t Size() const { return text_.size(); }

 private:
  std::string text_;
  std::vector<uint32_t> recordDigitsAt_;
};

}  // namespace rowsmith
