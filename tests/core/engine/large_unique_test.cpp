// Unique values over ten million records: run once in CI, not again under the
// sanitizers (label "large").
#include <gtest/gtest.h>

#include <vector>

#include "types/unique_permutation.h"

namespace rowsmith {
namespace {

TEST(UniquePermutationLarge, TenMillionRecordsTakeTenMillionValues) {
  constexpr uint64_t kRecords = 10000000;
  for (uint64_t size : {kRecords, kRecords * 3 / 2}) {
    const UniquePermutation permutation(size, 42);
    std::vector<bool> taken(size);
    for (uint64_t index = 0; index < kRecords; ++index) {
      const uint64_t value = permutation.At(index);
      ASSERT_LT(value, size);
      ASSERT_FALSE(taken[value]) << "index " << index;
      taken[value] = true;
    }
  }
}

}  // namespace
}  // namespace rowsmith
