#include "platform/clock.h"

#include <ctime>

namespace rowsmith {
namespace {

LocalTime FromTm(const std::tm& tm) {
  return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace

int64_t SystemClock::NowSeconds() const {
  timespec ts{};
  // The coarse clock is a few nanoseconds to read; a date item asks once per value.
  clock_gettime(CLOCK_REALTIME_COARSE, &ts);
  return static_cast<int64_t>(ts.tv_sec);
}

LocalTime SystemClock::ToLocal(int64_t seconds) const {
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  localtime_r(&t, &tm);
  return FromTm(tm);
}

LocalTime FixedClock::ToLocal(int64_t seconds) const {
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  return FromTm(tm);
}

}  // namespace rowsmith
