/*
 * Works out, in one pass from the shortest length up, which byte lengths characters of the given
 * sizes fill exactly, and for each such length the sizes its next character may take. Leaving and
 * MadeBetween then read that table, and LengthNotMade words the run's refusal of a range no length
 * of which is made.
 */
#include "types/byte_lengths.h"

namespace rowsmith {

ByteLengths::ByteLengths(CharacterPool::Sizes sizes, uint64_t most)
    : made_(static_cast<size_t>(most) + 1), next_(static_cast<size_t>(most) + 1) {
  // No characters make zero bytes, and every other length is built on this.
  made_[0] = true;
  for (size_t length = 1; length < made_.size(); ++length) {
    for (size_t size = 1; size <= CharacterPool::kMostBytes && size <= length; ++size) {
      const CharacterPool::Sizes one = CharacterPool::Sizes{1} << size;
      // A size may come next when the pool has characters of it and the bytes left after one are
      // made. With only 2-byte characters, length 4 leaves 2, which leaves 0, so bit 2 is set;
      // length 3 leaves 1, which is not made, so nothing is set.
      if ((sizes & one) != 0 && made_[length - size]) next_[length] |= one;
    }
    // A length is made exactly when some size may start it.
    made_[length] = next_[length] != 0;
  }
}

CharacterPool::Sizes ByteLengths::Leaving(uint64_t length) const {
  CharacterPool::Sizes sizes = 0;
  // Unlike next_, this asks nothing of the pool's sizes, only that the rest is made; Makes treats
  // a rest beyond `most` as not made.
  for (uint64_t size = 1; size <= CharacterPool::kMostBytes && size <= length; ++size) {
    if (Makes(length - size)) sizes |= CharacterPool::Sizes{1} << size;
  }
  return sizes;
}

std::vector<uint32_t> ByteLengths::MadeBetween(uint64_t low, uint64_t high) const {
  std::vector<uint32_t> lengths;
  for (uint64_t length = low; length <= high; ++length) {
    if (Makes(length)) lengths.push_back(static_cast<uint32_t>(length));
  }
  return lengths;
}

ParamProblem LengthNotMade(std::string key, uint64_t low, uint64_t high, CharacterPool::Sizes sizes,
                           Encoding encoding) {
  const std::string lengths =
      low == high ? std::to_string(low) : std::to_string(low) + "〜" + std::to_string(high);
  std::string sizesText;
  // Sizes are listed from the smallest up, joined by 、, and bit 0 is never read.
  for (size_t size = 1; size <= CharacterPool::kMostBytes; ++size) {
    if ((sizes & (CharacterPool::Sizes{1} << size)) == 0) continue;
    if (!sizesText.empty()) sizesText += "、";
    sizesText += std::to_string(size);
  }
  return ParamProblem{ParamProblem::LengthNotMade, std::move(key),
                      lengths + " " + sizesText + " " + EncodingDisplayName(encoding)};
}

}  // namespace rowsmith
