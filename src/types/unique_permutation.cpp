/*
 * Derives the permutation's mask, shift and per-round keys and odd multipliers from `size` and
 * `key`, so the same pair always gives the same permutation.
 */
#include "types/unique_permutation.h"

#include <algorithm>
#include <bit>

#include "types/draws.h"

namespace rowsmith {

UniquePermutation::UniquePermutation(uint64_t size, uint64_t key) : size_(size) {
  // The bits of the largest index.
  const int bits = size == 0 ? 64 : std::max(1, static_cast<int>(std::bit_width(size - 1)));
  mask_ = bits == 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1;
  shift_ = (bits + 1) / 2;
  for (int i = 0; i < kRounds; ++i) {
    key = Mix64(key + kGolden);
    keys_[i] = key & mask_;
    key = Mix64(key + kGolden);
    multipliers_[i] = key | 1;
  }
}

}  // namespace rowsmith
