#include "engine/random_text.h"

#include <array>
#include <cstdint>

namespace rowsmith {
namespace {

constexpr int kLanes = 8;

// State after k draws from x is A * x + C: computed for k = kLanes, so that
// kLanes interleaved chains of draws can run side by side and give exactly the
// draws one chain would give.
struct Jump {
  uint32_t multiplier = 1;
  uint32_t increment = 0;
};
constexpr Jump kJump = [] {
  Jump jump;
  for (int k = 0; k < kLanes; ++k) {
    jump.multiplier *= CrtRandom::kMultiplier;
    jump.increment = jump.increment * CrtRandom::kMultiplier + CrtRandom::kIncrement;
  }
  return jump;
}();

// The character of every possible draw, so a character costs one lookup.
const std::array<char, 32768> kCharOfDraw = [] {
  std::array<char, 32768> table{};
  for (size_t draw = 0; draw < table.size(); ++draw) table[draw] = RandomAlphabet[draw % 62];
  return table;
}();

char CharOf(uint32_t state) {
  return kCharOfDraw[(state >> 16) & 0x7FFF];
}

}  // namespace

void FillRandomText(CrtRandom& random, char* out, size_t count) {
  const size_t groups = count / kLanes;
  if (groups >= 2) {
    // Lane j holds the state of draw j + 1 of the group.
    uint32_t lanes[kLanes];
    uint32_t state = random.State();
    for (uint32_t& lane : lanes) {
      state = state * CrtRandom::kMultiplier + CrtRandom::kIncrement;
      lane = state;
    }
    for (size_t g = 0;; ++g) {
      for (int j = 0; j < kLanes; ++j) out[j] = CharOf(lanes[j]);
      out += kLanes;
      if (g + 1 == groups) break;
      for (uint32_t& lane : lanes) lane = lane * kJump.multiplier + kJump.increment;
    }
    random.SetState(lanes[kLanes - 1]);
    count -= groups * kLanes;
  }
  for (size_t k = 0; k < count; ++k) out[k] = kCharOfDraw[static_cast<size_t>(random.Next())];
}

}  // namespace rowsmith
