/*
 * Serves the six date and time texts of the clock's current second. Now reads the clock on every
 * call and holds the last formatted second if the clock has gone back. It calls Format only when
 * the second differs, and Format prints all six layouts into texts_ with their lengths and records
 * that second.
 */
#include "engine/date_time_texts.h"

#include <cstdio>

#include "model/data_type.h"

namespace rowsmith {

std::string_view DateTimeTexts::Now(int32_t code) {
  int64_t now = clock_.NowSeconds();
  // A clock set back (by hand or by time sync) must not take the file's times back too.
  if (formatted_ && now <= seconds_) now = seconds_;
  if (!formatted_ || now != seconds_) Format(now);
  // The layouts are stored in DataType order from DT_DATE1, so code minus DT_DATE1 is the row;
  // code must lie in DT_DATE1..DT_DATETIME2.
  int layout = code - DT_DATE1;
  return {texts_[layout], static_cast<size_t>(lengths_[layout])};
}

void DateTimeTexts::Format(int64_t seconds) {
  LocalTime t = clock_.ToLocal(seconds);
  auto put = [this](int32_t code, const char* layout, auto... values) {
    int index = code - DT_DATE1;
    int n = std::snprintf(texts_[index], kTextBytes, layout, values...);
    // A negative snprintf result (an encoding error) is stored as length 0, so the text reads as
    // empty rather than with a negative size.
    lengths_[index] = n < 0 ? 0 : n;
  };
  put(DT_DATE1, "%04d/%02d/%02d", t.year, t.month, t.day);
  put(DT_DATE2, "%04d%02d%02d", t.year, t.month, t.day);
  put(DT_TIME1, "%02d:%02d:%02d", t.hour, t.minute, t.second);
  put(DT_TIME2, "%02d%02d%02d", t.hour, t.minute, t.second);
  put(DT_DATETIME1, "%04d/%02d/%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
      t.second);
  put(DT_DATETIME2, "%04d%02d%02d%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  seconds_ = seconds;
  formatted_ = true;
}

}  // namespace rowsmith
