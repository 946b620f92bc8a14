#pragma once
// Counter-based randomness for the types after the seventeen. A value is a
// function of (seed, stream, record, draw) alone, never of what other records
// drew, so any record range, thread or part gives the same bytes.
//
//   stream key  S = Mix64(seed ^ Mix64(kStreamTag ^ stream))   stream: an item number,
//                                                              or a tagged group
//   draw 0      D0 = Mix64(S ^ (record * kRecordStep))
//   draw d      Dd = Mix64(D0 + d * kGolden)                   d = 1, 2, ...
//
// Mix64 is SplitMix64's finalizer. A draw onto [0, n) is Lemire's multiply-
// and-reject: the high half of D * n, taking the next draw while the low half
// falls in the biased remainder, so every value is equally likely. Ranges
// below 2^32 take 32-bit halves of the draws instead (the low half first, then
// the high half, then the next draw's), in the same way.
#include <cstdint>

namespace rowsmith {

// GCC's 128-bit integer, for the high half of a 64-bit product.
__extension__ using Uint128 = unsigned __int128;

inline constexpr uint64_t kGolden = 0x9E3779B97F4A7C15ull;
inline constexpr uint64_t kRecordStep = 0xD1B54A32D192ED03ull;  // odd: a bijection of records
inline constexpr uint64_t kStreamTag = 0x5851F42D4C957F2Dull;

constexpr uint64_t Mix64(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Streams of values that are not an item's own: a group of person or address
// items shares one, so that they name the same person or place.
enum class StreamKind : uint64_t {
  Item = 0,
  Blank = 1,  // whether an item's value is blank: apart from its value's draws
  Person = 2,
  Address = 3,
  Inject = 4,  // whether, where and what an item's value takes a problem character
};

constexpr uint64_t StreamKey(uint64_t seed, StreamKind kind, int64_t number) {
  const uint64_t stream = (static_cast<uint64_t>(kind) << 56) ^ static_cast<uint64_t>(number);
  return Mix64(seed ^ Mix64(kStreamTag ^ stream));
}

// The draws of one stream in one record, taken in order.
class Draws {
 public:
  constexpr Draws(uint64_t streamKey, uint64_t record)
      : first_(Mix64(streamKey ^ (record * kRecordStep))) {}

  constexpr uint64_t Next() {
    const uint64_t d = taken_++;
    return d == 0 ? first_ : Mix64(first_ + d * kGolden);
  }

  // Uniform on [0, bound); bound 0 stands for 2^64.
  constexpr uint64_t Below(uint64_t bound) {
    if (bound != 0 && bound <= UINT32_MAX) return Below32(static_cast<uint32_t>(bound));
    uint64_t x = Next();
    if (bound == 0) return x;
    Uint128 product = static_cast<Uint128>(x) * bound;
    auto low = static_cast<uint64_t>(product);
    if (low < bound) {
      const uint64_t threshold = (0 - bound) % bound;
      while (low < threshold) {
        x = Next();
        product = static_cast<Uint128>(x) * bound;
        low = static_cast<uint64_t>(product);
      }
    }
    return static_cast<uint64_t>(product >> 64);
  }

  // Uniform on [0, bound), bound at least 1.
  constexpr uint32_t Below32(uint32_t bound) {
    uint64_t product = static_cast<uint64_t>(NextHalf()) * bound;
    auto low = static_cast<uint32_t>(product);
    if (low < bound) {
      const uint32_t threshold = (0u - bound) % bound;
      while (low < threshold) {
        product = static_cast<uint64_t>(NextHalf()) * bound;
        low = static_cast<uint32_t>(product);
      }
    }
    return static_cast<uint32_t>(product >> 32);
  }

  // True with probability hundredths / 10000.
  constexpr bool Chance(int32_t hundredths) {
    return Below32(10000) < static_cast<uint32_t>(hundredths);
  }

 private:
  constexpr uint32_t NextHalf() {
    if (halfKept_) {
      halfKept_ = false;
      return static_cast<uint32_t>(kept_ >> 32);
    }
    kept_ = Next();
    halfKept_ = true;
    return static_cast<uint32_t>(kept_);
  }

  uint64_t first_;
  uint64_t taken_ = 0;
  uint64_t kept_ = 0;  // a draw whose high half is still to be taken
  bool halfKept_ = false;
};

}  // namespace rowsmith
