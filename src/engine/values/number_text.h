#pragma once
// Decimal digits of 64-bit numbers, written two at a time.
#include <cstdint>
#include <cstring>

#include "engine/decimal_digits.h"

namespace rowsmith {

// Digits of `value` (1 for 0), up to 20.
constexpr int DecimalLength(uint64_t value) {
  int length = 1;
  while (value >= 10) {
    value /= 10;
    ++length;
  }
  return length;
}

// Writes `value` as exactly `width` digits (width >= DecimalLength(value),
// at most 20): leading zeros where it is longer.
inline void WriteDecimalDigits(char* out, uint64_t value, int width) {
  int at = width;
  while (at >= 2) {
    at -= 2;
    std::memcpy(out + at, kDigitPairs.data() + 2 * (value % 100), 2);
    value /= 100;
  }
  if (at == 1) out[0] = static_cast<char>('0' + value % 10);
}

// `value` with its sign and at least `minDigits` digits (zeros after the
// sign); returns the end.
inline char* WriteSignedDecimal(char* out, int64_t value, int minDigits) {
  uint64_t magnitude = static_cast<uint64_t>(value);
  if (value < 0) {
    *out++ = '-';
    magnitude = 0 - magnitude;
  }
  const int length = DecimalLength(magnitude);
  const int width = length > minDigits ? length : minDigits;
  WriteDecimalDigits(out, magnitude, width);
  return out + width;
}

}  // namespace rowsmith
