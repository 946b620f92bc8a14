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

 private:
  uint32_t state_ = 1;
};

}  // namespace rowsmith
