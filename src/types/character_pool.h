#pragma once
// Characters to draw values from, each held in the output encoding (up to
// eight bytes: a character of two code points, such as か゚, is one). A draw
// picks by code point order, so that the same draw gives the same character
// in every encoding that holds the pool's characters. For lengths in bytes,
// the characters can also be drawn among those of some sizes only.
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace rowsmith {

class CharacterPool {
 public:
  static constexpr size_t kMostBytes = 8;
  // A set of character sizes: bit s stands for s bytes.
  using Sizes = uint32_t;
  static constexpr Sizes SizesUpTo(uint64_t bytes) {
    return bytes >= kMostBytes ? (Sizes{2} << kMostBytes) - 2 : (Sizes{2} << bytes) - 2;
  }

  // `bytes` is one character, 1 to kMostBytes bytes, and `utf8` the same
  // character in UTF-8, whose byte order is code point order; call Finish
  // after the last.
  void Add(std::string_view bytes, std::string_view utf8);
  // Orders them, keeps each character once and counts them by size.
  void Finish();

  bool Empty() const { return chars_.empty(); }
  uint32_t Size() const { return static_cast<uint32_t>(chars_.size()); }
  size_t LongestChar() const { return longestChar_; }
  // The sizes the characters have.
  Sizes CharSizes() const { return charSizes_; }

  // Character `index` (below Size()) in code point order at `at`, which has
  // kMostBytes of room; returns its size.
  size_t Put(uint32_t index, char* at) const { return Copy(chars_[index], at); }

  // How many characters have one of `sizes`.
  uint32_t CountOf(Sizes sizes) const {
    uint32_t count = 0;
    for (Sizes rest = sizes & charSizes_; rest != 0; rest &= rest - 1) {
      count += sizeCount_[static_cast<size_t>(__builtin_ctz(rest))];
    }
    return count;
  }
  // Character `index` (below CountOf(sizes)) of those with one of `sizes`,
  // shorter ones first, at `at` as Put.
  size_t PutOf(Sizes sizes, uint32_t index, char* at) const {
    for (Sizes rest = sizes & charSizes_; rest != 0; rest &= rest - 1) {
      const auto size = static_cast<size_t>(__builtin_ctz(rest));
      if (index < sizeCount_[size]) return Copy(bySize_[sizeStart_[size] + index], at);
      index -= sizeCount_[size];
    }
    return 0;
  }

 private:
  struct Char {
    std::array<char, kMostBytes> bytes;  // zero past the character
    uint8_t size;
  };
  struct Added {
    Char c;
    std::array<unsigned char, kMostBytes> order;  // UTF-8, zero past the character
  };

  static size_t Copy(const Char& c, char* at) {
    std::memcpy(at, c.bytes.data(), kMostBytes);
    return c.size;
  }

  std::vector<Added> added_;
  std::vector<Char> chars_;   // code point order
  std::vector<Char> bySize_;  // by size, then code point order
  std::array<uint32_t, kMostBytes + 1> sizeStart_{};
  std::array<uint32_t, kMostBytes + 1> sizeCount_{};
  Sizes charSizes_ = 0;
  size_t longestChar_ = 1;
};

}  // namespace rowsmith
