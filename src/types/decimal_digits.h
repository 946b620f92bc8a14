#pragma once
// Record and column numbers as they appear in cells, kept as digit strings that
// advance by one instead of being formatted anew for every cell.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace rowsmith {

// "00".."99", two characters each: numbers are printed two digits at a time.
inline constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// Writes `value` (< 10^kWidth) as exactly kWidth digits with leading zeros.
template <int kWidth>
inline void WriteFixedDigits(char* out, uint64_t value) {
  for (int at = kWidth - 2; at >= 0; at -= 2) {
    std::memcpy(out + at, kDigitPairs.data() + 2 * (value % 100), 2);
    value /= 100;
  }
  if constexpr (kWidth % 2 == 1) out[0] = static_cast<char>('0' + value % 10);
}

// Number of decimal digits of `value` (1 for 0), for values below 10^10.
inline int DigitCount(uint64_t value) {
  return 1 + (value >= 10) + (value >= 100) + (value >= 1000) + (value >= 10000) +
         (value >= 100000) + (value >= 1000000) + (value >= 10000000) + (value >= 100000000) +
         (value >= 1000000000);
}

// Writes `value` (< 10^10) with at least `minWidth` (<= 10) digits straight to
// `out` and returns how many it wrote.
inline int WriteDigits(char* out, uint64_t value, int minWidth) {
  int width = DigitCount(value);
  if (width < minWidth) width = minWidth;
  switch (width) {
    case 1:
      WriteFixedDigits<1>(out, value);
      break;
    case 2:
      WriteFixedDigits<2>(out, value);
      break;
    case 3:
      WriteFixedDigits<3>(out, value);
      break;
    case 4:
      WriteFixedDigits<4>(out, value);
      break;
    case 5:
      WriteFixedDigits<5>(out, value);
      break;
    case 6:
      WriteFixedDigits<6>(out, value);
      break;
    case 7:
      WriteFixedDigits<7>(out, value);
      break;
    case 8:
      WriteFixedDigits<8>(out, value);
      break;
    case 9:
      WriteFixedDigits<9>(out, value);
      break;
    default:
      WriteFixedDigits<10>(out, value);
      break;
  }
  return width;
}

// Eight ASCII digits held as one word, the first digit in the low byte, so
// that they are changed and copied in a register: a byte stored and a word
// read over it just after stalls the processor.
static_assert(std::endian::native == std::endian::little, "the last digit is the high byte");

// The eight digits of `value` (< 10^8) as one word, made in the word itself: split into
// two halves of four digits, each half into two pairs, each pair into two digits, every
// lane at once (the multiplications by 10486 / 2^20 and 103 / 2^10 divide by 100 and 10
// exactly below 10^4 and 10^2).
constexpr uint64_t EightDigitWord(uint64_t value) {
  uint64_t word = (value / 10000) | (value % 10000) << 32;
  const uint64_t hundreds = ((word * 10486) >> 20) & 0x0000007F0000007Full;
  word = hundreds | (word - hundreds * 100) << 16;
  const uint64_t tens = ((word * 103) >> 10) & 0x000F000F000F000Full;
  word = tens | (word - tens * 10) << 8;
  return word | 0x3030303030303030ull;
}

// Adds one to the eight digits of `word`. Returns how many of the last digits
// changed (1 to 8), or 9 when all eight were nines and are now zeros (the
// carry goes out).
inline int IncrementEightDigits(uint64_t& word) {
  int changed = 1;
  for (int shift = 56; shift >= 0; shift -= 8, ++changed) {
    if (((word >> shift) & 0xff) != '9') {
      word += uint64_t{1} << shift;
      break;
    }
    word -= uint64_t{9} << shift;  // '9' becomes '0', the carry moves on
  }
  return changed;
}

// A number modulo 10^8 as eight digits, and how many of them a cell shows
// (at least kMinShown, leading zeros dropped above that).
template <int kMinShown>
class EightDigitCounter {
 public:
  static constexpr uint64_t kModulus = 100000000;

  explicit EightDigitCounter(uint64_t value = 0) { Set(value); }

  void Set(uint64_t value) {
    value %= kModulus;
    const uint64_t word = EightDigitWord(value);
    std::memcpy(digits_, &word, 8);
    shown_ = WidthOf(value);
  }

  void Increment() {
    uint64_t word;
    std::memcpy(&word, digits_, 8);
    const int changed = IncrementEightDigits(word);
    std::memcpy(digits_, &word, 8);
    if (changed > 8) {
      shown_ = kMinShown;  // 99999999 wraps to 0
    } else if (changed > shown_) {
      shown_ = changed;
    }
  }

  // All eight digits.
  const char* Digits() const { return digits_; }
  // The digits a cell shows and how many.
  const char* Shown() const { return digits_ + 8 - shown_; }
  int ShownCount() const { return shown_; }

 private:
  static int WidthOf(uint64_t value) {
    int width = DigitCount(value);
    return width < kMinShown ? kMinShown : width;
  }

  char digits_[8];
  int shown_ = kMinShown;
};

// The record part of a default cell: always eight digits.
using RecordDigits = EightDigitCounter<8>;
// The column part of a default cell: at least four digits.
using ColumnDigits = EightDigitCounter<4>;

}  // namespace rowsmith
