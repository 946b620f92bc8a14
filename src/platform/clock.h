#pragma once
// The calendar clock and its conversion to local time, behind an interface so
// that tests can fix the time.
#include <cstdint>

namespace rowsmith {

struct LocalTime {
  int year = 0;    // e.g. 2024
  int month = 0;   // 1..12
  int day = 0;     // 1..31
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int second = 0;  // 0..60
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t NowSeconds() const = 0;
  virtual LocalTime ToLocal(int64_t seconds) const = 0;
};

class SystemClock final : public Clock {
 public:
  int64_t NowSeconds() const override;
  LocalTime ToLocal(int64_t seconds) const override;
};

// A clock that stands still at a given time, converted as UTC so that tests do
// not depend on the machine's time zone.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(int64_t seconds) : seconds_(seconds) {}
  int64_t NowSeconds() const override { return seconds_; }
  LocalTime ToLocal(int64_t seconds) const override;

 private:
  int64_t seconds_;
};

}  // namespace rowsmith
