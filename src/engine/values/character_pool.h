#pragma once
// Characters to draw values from, each held in the output encoding (up to
// eight bytes: a character of two code points, such as か゚, is one), shortest
// first, so that those that fit into the bytes left of a value are a prefix.
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/values/draws.h"

namespace rowsmith {

class CharacterPool {
 public:
  static constexpr size_t kMostBytes = 8;

  // `bytes` is one character, 1 to kMostBytes bytes; call Finish after the last.
  void Add(std::string_view bytes);
  // Sorts them, keeps each character once and counts what fits where.
  void Finish();

  bool Empty() const { return chars_.empty(); }
  uint32_t Size() const { return static_cast<uint32_t>(chars_.size()); }
  size_t LongestChar() const { return longestChar_; }
  // How many characters have at most `left` bytes.
  uint32_t FittingCount(uint64_t left) const {
    return left >= longestChar_ ? Size() : fittingCount_[static_cast<size_t>(left)];
  }

  // Character `index` (below FittingCount(left) to fit) at `at`, which has
  // kMostBytes of room; returns its size.
  size_t Put(uint32_t index, char* at) const {
    const Char& c = chars_[index];
    std::memcpy(at, c.bytes.data(), kMostBytes);
    return c.size;
  }

 private:
  struct Char {
    std::array<char, kMostBytes> bytes;  // zero past the character
    uint8_t size;
  };

  std::vector<Char> chars_;
  std::array<uint32_t, kMostBytes + 1> fittingCount_{};
  size_t longestChar_ = 1;
};

}  // namespace rowsmith
