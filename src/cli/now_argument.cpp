#include "cli/now_argument.h"

#include <ctime>

namespace rowsmith {
namespace {

constexpr std::string_view kLayout = "dddd-dd-dd dd:dd:dd";

int Digits(std::string_view text, size_t at, size_t count) {
  int value = 0;
  for (size_t k = at; k < at + count; ++k) value = value * 10 + (text[k] - '0');
  return value;
}

}  // namespace

std::optional<int64_t> ParseNowArgument(std::string_view text) {
  if (text.size() != kLayout.size()) return std::nullopt;
  for (size_t k = 0; k < text.size(); ++k) {
    const bool digit = text[k] >= '0' && text[k] <= '9';
    if (kLayout[k] == 'd' ? !digit : text[k] != kLayout[k]) return std::nullopt;
  }
  // Dates count from year 1; timegm would take year 0 as the year before it.
  const int year = Digits(text, 0, 4);
  if (year < 1) return std::nullopt;
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = Digits(text, 5, 2) - 1;
  tm.tm_mday = Digits(text, 8, 2);
  tm.tm_hour = Digits(text, 11, 2);
  tm.tm_min = Digits(text, 14, 2);
  tm.tm_sec = Digits(text, 17, 2);
  const std::tm asGiven = tm;
  const std::time_t seconds = ::timegm(&tm);
  // timegm carries what is out of range into the next field (31 April becomes
  // 1 May): a real moment comes back unchanged.
  std::tm back{};
  if (!::gmtime_r(&seconds, &back)) return std::nullopt;
  if (back.tm_year != asGiven.tm_year || back.tm_mon != asGiven.tm_mon ||
      back.tm_mday != asGiven.tm_mday || back.tm_hour != asGiven.tm_hour ||
      back.tm_min != asGiven.tm_min || back.tm_sec != asGiven.tm_sec) {
    return std::nullopt;
  }
  return static_cast<int64_t>(seconds);
}

}  // namespace rowsmith
