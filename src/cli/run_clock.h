#pragma once
// The clock a command's dates and times follow: the moment --now gives, or the
// system's clock. A run and a preview choose it the same way, so that they agree.
#include <cstdint>
#include <optional>

#include "platform/clock.h"

namespace rowsmith {

class RunClock {
 public:
  explicit RunClock(std::optional<int64_t> now) {
    if (now) fixed_.emplace(*now);
  }
  RunClock(const RunClock&) = delete;
  RunClock& operator=(const RunClock&) = delete;

  const Clock& Get() const { return fixed_ ? static_cast<const Clock&>(*fixed_) : system_; }

 private:
  SystemClock system_;
  std::optional<FixedClock> fixed_;
};

}  // namespace rowsmith
