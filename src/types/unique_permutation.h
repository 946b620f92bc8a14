#pragma once
// Unique values without memory: a keyed bijection of [0, size) onto itself.
// Record r of a run takes value At(r - 1), so no value repeats within the run,
// all parts together, and nothing is remembered.
//
// The bijection works on the k-bit numbers, 2^k the smallest power of two that
// holds `size`: rounds of key addition, xor-shift and multiplication by an odd
// constant (each invertible modulo 2^k), and cycle walking: a result at or
// above `size` is put through again until it falls below (fewer than two
// rounds on average, since size > 2^(k-1)).
#include <cstdint>

namespace rowsmith {

class UniquePermutation {
 public:
  // `size` 0 stands for 2^64.
  UniquePermutation(uint64_t size, uint64_t key);

  // index < size.
  uint64_t At(uint64_t index) const {
    uint64_t value = Scramble(index);
    while (size_ != 0 && value >= size_) value = Scramble(value);
    return value;
  }

 private:
  static constexpr int kRounds = 4;

  uint64_t Scramble(uint64_t x) const {
    for (int i = 0; i < kRounds; ++i) {
      x = (x + keys_[i]) & mask_;
      x ^= x >> shift_;
      x = (x * multipliers_[i]) & mask_;
      x ^= x >> shift_;
    }
    return x;
  }

  uint64_t size_;
  uint64_t mask_;
  int shift_;
  uint64_t keys_[kRounds];
  uint64_t multipliers_[kRounds];
};

}  // namespace rowsmith
