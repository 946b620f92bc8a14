#pragma once
// Decimal digits of 64-bit numbers, written two at a time.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "types/decimal_digits.h"

namespace rowsmith {

// Digits of `value` (1 for 0), up to 20: the bits give the length to within
// one (1233 / 4096 is just above log10 2), and one comparison settles it.
constexpr int DecimalLength(uint64_t value) {
  constexpr uint64_t kPowers[20] = {1ull,
                                    10ull,
                                    100ull,
                                    1000ull,
                                    10000ull,
                                    100000ull,
                                    1000000ull,
                                    10000000ull,
                                    100000000ull,
                                    1000000000ull,
                                    10000000000ull,
                                    100000000000ull,
                                    1000000000000ull,
                                    10000000000000ull,
                                    100000000000000ull,
                                    1000000000000000ull,
                                    10000000000000000ull,
                                    100000000000000000ull,
                                    1000000000000000000ull,
                                    10000000000000000000ull};
  value |= 1;  // 0 has a digit too; setting the last bit never adds one
  const int guess = (static_cast<int>(std::bit_width(value)) * 1233) >> 12;
  return guess + (value >= kPowers[guess] ? 1 : 0);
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

// Writes `value` (< 10^8) without leading zeros as one store of eight bytes, which `out`
// has room for, and returns its end.
inline char* WriteDecimalWord(char* out, uint64_t value) {
  const int length = DecimalLength(value);
  const uint64_t word = EightDigitWord(value) >> (8 * (8 - length));
  std::memcpy(out, &word, 8);
  return out + length;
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

// The bytes WriteSignedDecimal writes for `value` with at least `minDigits` digits.
inline size_t SignedDecimalLength(int64_t value, int64_t minDigits) {
  const uint64_t magnitude =
      value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  const auto digits = static_cast<size_t>(
      DecimalLength(magnitude) > minDigits ? DecimalLength(magnitude) : minDigits);
  return digits + (value < 0 ? 1 : 0);
}

}  // namespace rowsmith
