/*
 * Formats the local time of one second in all six layouts at once, keeping each text's length, the
 * broken-down time and the second, so that Refresh can tell when a new second needs formatting.
 */
#include "types/date_time_texts.h"

#include <cstdio>

#include "model/data_type.h"

namespace rowsmith {

void DateTimeTexts::Format(int64_t seconds) {
  const LocalTime t = clock_.ToLocal(seconds);
  auto put = [this](int32_t code, const char* layout, auto... values) {
    int index = code - DT_DATE1;
    int n = std::snprintf(texts_[index], kTextBytes, layout, values...);
    // A negative return from snprintf is stored as length 0.
    lengths_[index] = n < 0 ? 0 : n;
  };
  put(DT_DATE1, "%04d/%02d/%02d", t.year, t.month, t.day);
  put(DT_DATE2, "%04d%02d%02d", t.year, t.month, t.day);
  put(DT_TIME1, "%02d:%02d:%02d", t.hour, t.minute, t.second);
  put(DT_TIME2, "%02d%02d%02d", t.hour, t.minute, t.second);
  put(DT_DATETIME1, "%04d/%02d/%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
      t.second);
  put(DT_DATETIME2, "%04d%02d%02d%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  local_ = t;
  seconds_ = seconds;
  // From here on, Refresh compares each clock reading with the second that is held.
  formatted_ = true;
}

}  // namespace rowsmith
