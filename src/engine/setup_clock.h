#pragma once
// The clock that a run or a preview of a set-up follows: the set-up's fixed
// moment (基準日時, which rowsmith-batch's --now replaces) when it has one, so
// that a saved set-up writes the same file on any day; else the clock given.
#include <optional>

#include "model/output_options.h"
#include "platform/clock.h"

namespace rowsmith {

class SetupClock {
 public:
  SetupClock(const OutputOptions& options, const Clock& otherwise) : otherwise_(otherwise) {
    if (options.now) fixed_.emplace(*options.now);
  }
  SetupClock(const SetupClock&) = delete;
  SetupClock& operator=(const SetupClock&) = delete;

  const Clock& Get() const { return fixed_ ? static_cast<const Clock&>(*fixed_) : otherwise_; }

 private:
  const Clock& otherwise_;
  std::optional<FixedClock> fixed_;
};

}  // namespace rowsmith
