#include "engine/random_text.h"

#include <gtest/gtest.h>

#include <string>

namespace rowsmith {
namespace {

TEST(CrtRandom, FirstDrawsFromStateOne) {
  CrtRandom random;
  std::vector<int> draws;
  for (int i = 0; i < 5; ++i) draws.push_back(random.Next());
  EXPECT_EQ(draws, (std::vector<int>{41, 18467, 6334, 26500, 19169}));
}

// Characters made in interleaved chains are the draws of one chain, in order,
// and leave the generator where single draws would have left it.
TEST(FillRandomText, EqualsOneDrawPerCharacterForEveryLength) {
  CrtRandom filled;
  CrtRandom single;
  for (size_t count = 0; count <= 70; ++count) {
    std::string text(count, '?');
    FillRandomText(filled, text.data(), count);
    std::string expected;
    for (size_t k = 0; k < count; ++k) expected += RandomAlphabet[single.Next() % 62];
    ASSERT_EQ(text, expected) << count;
    ASSERT_EQ(filled.State(), single.State()) << count;
  }
}

}  // namespace
}  // namespace rowsmith
