#pragma once
// The cell a CSV column gets when no item fills it: the record number as eight
// digits and the column number as at least four, both modulo 10^8, joined by a
// full stop ("00000001.0001"), quoted or bare.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/block_buffer.h"
#include "types/decimal_digits.h"

namespace rowsmith {

// The bytes of one cell at most, with its separator and quotes.
inline constexpr size_t kMaxDefaultCellBytes = 1 + 1 + 8 + 1 + 8 + 1;

// Appends the cells of columns first..last, each preceded by a comma unless it
// is column 1. Stops early once the buffer has failed, since the rest would be lost.
void AppendDefaultCells(const RecordDigits& record, int64_t first, int64_t last, bool quoted,
                        BlockBuffer& out);

// The same cells made once for a run: between records only the record digits
// change, so the text is copied out whole and the digits patched.
class MadeDefaultCells {
 public:
  // Nullopt when the cells would take more than `maxBytes`; the caller then
  // appends them cell by cell.
  static std::optional<MadeDefaultCells> Make(int64_t first, int64_t last, bool quoted,
                                              size_t maxBytes);

  // Appends the cells with the digits of `record`.
  void AppendTo(const RecordDigits& record, BlockBuffer& out) {
    if (text_.size() <= kPatchInPlaceBytes) {
      out.AdvanceTo(WriteTo(record, out.Room(text_.size())));
    } else {
      Patch(text_.data(), DigitsOf(record));
      out.Append(text_.data(), text_.size());
    }
  }

  // Writes the cells at `at`, which has Size() bytes, and returns their end.
  // Copied first and patched where they land: patching the text and copying
  // it at once would read bytes that were only just stored.
  char* WriteTo(const RecordDigits& record, char* at) const {
    std::memcpy(at, text_.data(), text_.size());
    Patch(at, DigitsOf(record));
    return at + text_.size();
  }
  size_t Size() const { return text_.size(); }

 private:
  // Longer texts are patched once and appended, in pieces when the block is short.
  static constexpr size_t kPatchInPlaceBytes = 512;

  static uint64_t DigitsOf(const RecordDigits& record) {
    uint64_t digits;
    std::memcpy(&digits, record.Digits(), 8);
    return digits;
  }

  void Patch(char* text, uint64_t digits) const {
    for (uint32_t at : recordDigitsAt_) std::memcpy(text + at, &digits, 8);
  }

  std::string text_;
  std::vector<uint32_t> recordDigitsAt_;
};

}  // namespace rowsmith
