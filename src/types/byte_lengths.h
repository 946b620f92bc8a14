#pragma once
// The lengths in bytes that characters of some sizes fill exactly, such as
// the even lengths of double-byte characters: a value counted in bytes takes
// only lengths that its characters make, and each character leaves a length
// that the rest can make, so that it ends on the byte it was drawn to.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/encoding.h"
#include "types/character_pool.h"
#include "types/param_check.h"

namespace rowsmith {

class ByteLengths {
 public:
  // Up to `most` bytes (a parameter's range, a thousand or so).
  ByteLengths(CharacterPool::Sizes sizes, uint64_t most);

  bool Makes(uint64_t length) const { return length < made_.size() && made_[length]; }
  // The sizes a value with `left` bytes to fill (one Makes) may take its next
  // character of.
  CharacterPool::Sizes NextSizes(uint64_t left) const { return next_[left]; }
  // The sizes, of any characters, that a value of `length` bytes may take one
  // character of and still make the rest: where a character from elsewhere
  // (an injected one) fits.
  CharacterPool::Sizes Leaving(uint64_t length) const;
  // The lengths from `low` to `high` that are made, shortest first.
  std::vector<uint32_t> MadeBetween(uint64_t low, uint64_t high) const;

 private:
  std::vector<bool> made_;
  std::vector<CharacterPool::Sizes> next_;
};

// The run's refusal of `key`: the lengths from `low` to `high` are not made
// by characters of `sizes` in `encoding`.
ParamProblem LengthNotMade(std::string key, uint64_t low, uint64_t high, CharacterPool::Sizes sizes,
                           Encoding encoding);

}  // namespace rowsmith
