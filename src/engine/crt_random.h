#pragma once
// The linear congruential generator of the classic C run-time rand(). Random
// text must be the same in every run and on every platform, so the generator is
// ours and always starts from state 1.
#include <cstdint>
#include <string_view>

namespace rowsmith {

// The 62 characters random text is drawn from, in this order.
inline constexpr std::string_view RandomAlphabet =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

class CrtRandom {
 public:
  static constexpr uint32_t kMultiplier = 214013;
  static constexpr uint32_t kIncrement = 2531011;

  // 0..32767.
  int Next() {
    state_ = state_ * kMultiplier + kIncrement;
    return static_cast<int>((state_ >> 16) & 0x7FFF);
  }

  uint32_t State() const { return state_; }
  void SetState(uint32_t state) { state_ = state; }

  // Moves on by `draws` draws without making them: a step is the affine map
  // x -> a * x + c (mod 2^32), and the map of 2^k steps is that of 2^(k-1)
  // applied twice, so any distance takes one squaring per bit.
  void Discard(uint64_t draws) {
    uint32_t stepMultiplier = kMultiplier;
    uint32_t stepIncrement = kIncrement;
    for (; draws != 0; draws >>= 1) {
      if (draws & 1) state_ = state_ * stepMultiplier + stepIncrement;
      stepIncrement = stepIncrement * stepMultiplier + stepIncrement;
      stepMultiplier *= stepMultiplier;
    }
  }

 private:
  uint32_t state_ = 1;
};

}  // namespace rowsmith
