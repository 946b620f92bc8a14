/*
 * Checks UniquePermutation three ways: every index below size maps to a distinct value below size,
 * two keys over the same size rarely agree, and size 0 spreads values across all 64 bits.
 * ExpectBijection marks each value in a bit vector, so an out-of-range or repeated value fails at
 * the first index that produces it.
 */
#include "types/unique_permutation.h"

#include <gtest/gtest.h>

#include <vector>

namespace rowsmith {
namespace {

// Every index of [0, size) lands on a different value of [0, size).
void ExpectBijection(uint64_t size, uint64_t key) {
  const UniquePermutation permutation(size, key);
  std::vector<bool> taken(size);
  for (uint64_t index = 0; index < size; ++index) {
    const uint64_t value = permutation.At(index);
    ASSERT_LT(value, size) << size;
    ASSERT_FALSE(taken[value]) << "size " << size << " index " << index;
    taken[value] = true;
  }
}

TEST(UniquePermutation, IsABijectionForSizesAroundPowersOfTwo) {
  // Sizes sit at, just below and just above powers of two, from 1 up to 65537.
  for (uint64_t size : {1, 2, 3, 4, 5, 7, 8, 9, 63, 64, 65, 1000, 4095, 4096, 4097, 65537}) {
    for (uint64_t key : {0ull, 1ull, 0xDEADBEEFull}) ExpectBijection(size, key);
  }
}

TEST(UniquePermutation, DependsOnItsKey) {
  const UniquePermutation a(1000000, 1);
  const UniquePermutation b(1000000, 2);
  int same = 0;
  for (uint64_t index = 0; index < 1000; ++index) same += a.At(index) == b.At(index);
  EXPECT_LT(same, 5);
}

TEST(UniquePermutation, ReachesTheWholeSixtyFourBitRange) {
  // 0 stands for 2^64: values are spread over all of it.
  const UniquePermutation permutation(0, 7);
  int high = 0;
  for (uint64_t index = 0; index < 1000; ++index)
    high += static_cast<int>(permutation.At(index) >> 63);
  // About half of the values spread over the whole range have the top bit set, so roughly 500 of
  // the 1,000 should count here.
  EXPECT_GT(high, 400);
  EXPECT_LT(high, 600);
}

}  // namespace
}  // namespace rowsmith
