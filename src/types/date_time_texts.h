#pragma once
// The six date and time layouts of the current second. The clock is read for
// every value, but the texts are only made again when the second changes, and
// never for a second before the last.
#include <cstdint>
#include <string_view>

#include "model/data_type.h"
#include "platform/clock.h"

namespace rowsmith {

// The writers of one record builder share one, on the builder's clock: 64
// bytes aligned, lest builders on other threads share its cache lines.
class alignas(64) DateTimeTexts {
 public:
  explicit DateTimeTexts(const Clock& clock) : clock_(clock) {}

  // Every text is shorter than this, and can be read this far from its start:
  // room for six ints of any value and the separators, so nothing is ever cut.
  static constexpr int kTextBytes = 80;

  // The current text of DataType `code`, 5 (DT_DATE1) to 10 (DT_DATETIME2).
  std::string_view Now(int32_t code) {
    Refresh();
    const int layout = code - DT_DATE1;
    return {texts_[layout], static_cast<size_t>(lengths_[layout])};
  }
  // The current second as the texts show it.
  const LocalTime& NowLocal() {
    Refresh();
    return local_;
  }

 private:
  static constexpr int kLayouts = 6;

  void Refresh() {
    int64_t now = clock_.NowSeconds();
    // A clock set back (by hand or by time sync) must not take the file's times back too.
    if (formatted_ && now <= seconds_) now = seconds_;
    if (!formatted_ || now != seconds_) Format(now);
  }
  void Format(int64_t seconds);

  const Clock& clock_;
  bool formatted_ = false;
  int64_t seconds_ = 0;
  LocalTime local_;
  char texts_[kLayouts][kTextBytes] = {};
  int lengths_[kLayouts] = {};
};

}  // namespace rowsmith
