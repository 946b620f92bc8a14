#pragma once
// The six date and time layouts of the current second. The clock is read for
// every value, but the texts are only made again when the second changes, and
// never for a second before the last.
#include <cstdint>
#include <string_view>

#include "platform/clock.h"

namespace rowsmith {

class DateTimeTexts {
 public:
  explicit DateTimeTexts(const Clock& clock) : clock_(clock) {}

  // Every text is shorter than this, and can be read this far from its start:
  // room for six ints of any value and the separators, so nothing is ever cut.
  static constexpr int kTextBytes = 80;

  // The current text of DataType `code`, 5 (DT_DATE1) to 10 (DT_DATETIME2).
  std::string_view Now(int32_t code);

 private:
  static constexpr int kLayouts = 6;

  void Format(int64_t seconds);

  const Clock& clock_;
  bool formatted_ = false;
  int64_t seconds_ = 0;
  char texts_[kLayouts][kTextBytes] = {};
  int lengths_[kLayouts] = {};
};

}  // namespace rowsmith
