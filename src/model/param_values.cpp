/*
 * Turns parameter text into typed values (integers, decimals scaled to whole units, day counts,
 * second counts and hundredths of a percent), and each reader gives nullopt for any text not
 * exactly of its form. ParamValues ties the readers to an item's ParamList. Raw takes the given
 * value or the spec's default, Text unescapes it, and each typed accessor runs the matching reader
 * and falls back to zero on failure. List alone splits the still-escaped text.
 */
#include "model/param_values.h"

#include <charconv>

#include "platform/civil_calendar.h"

namespace rowsmith {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view text) {
  // An empty run of digits is no number. This is what rejects "" and a lone "-" in ReadInteger,
  // and "", ".5" or "5." in ReadDecimal.
  if (text.empty()) return false;
  for (char c : text) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

// Digits only, exactly `width` of them.
std::optional<int> FixedDigits(std::string_view text, size_t width) {
  // Width is checked first, so "7" for a two-digit month fails rather than reading as 7.
  if (text.size() != width || !AllDigits(text)) return std::nullopt;
  int value = 0;
  for (char c : text) value = value * 10 + (c - '0');
  return value;
}

}  // namespace

std::optional<int64_t> ReadInteger(std::string_view text) {
  // A sign only for negatives and no blanks, so that a typo is never taken for a number.
  std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
  if (!AllDigits(digits)) return std::nullopt;
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars reports an out-of-range error for text such as "9223372036854775808", so overflow
  // gives nullopt instead of a wrapped value.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<ScaledDecimal> ReadDecimal(std::string_view text, int scale) {
  const bool negative = text.starts_with('-');
  std::string_view rest = negative ? text.substr(1) : text;
  const size_t point = rest.find('.');
  std::string_view whole = rest.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? "" : rest.substr(point + 1);
  // A fraction longer than scale is rejected, not rounded: with scale 2, "1.005" fails.
  if (!AllDigits(whole) || (point != std::string_view::npos && !AllDigits(fraction)) ||
      fraction.size() > static_cast<size_t>(scale)) {
    return std::nullopt;
  }
  // Accumulated negatively: the most negative value has no positive twin.
  int64_t units = 0;
  auto push = [&units](char digit) {
    const int64_t d = digit - '0';
    // This is checked before the step. units * 10 - d stays at or above INT64_MIN exactly when
    // units is at least (INT64_MIN + d) / 10, a division that truncates toward zero.
    if (units < (INT64_MIN + d) / 10) return false;
    units = units * 10 - d;
    return true;
  };
  for (char c : whole) {
    if (!push(c)) return std::nullopt;
  }
  // Missing fraction digits are pushed as '0', so with scale 2 "12.3" pushes 1, 2, 3, 0, ends at
  // -1230 and returns 1230.
  for (int i = 0; i < scale; ++i) {
    const char c =
        static_cast<size_t>(i) < fraction.size() ? fraction[static_cast<size_t>(i)] : '0';
    if (!push(c)) return std::nullopt;
  }
  if (!negative) {
    // Text without a minus can still reach INT64_MIN, such as "9223372036854775808" at scale 0;
    // negating it would overflow.
    if (units == INT64_MIN) return std::nullopt;
    units = -units;
  }
  return ScaledDecimal{units};
}

std::optional<int64_t> ReadDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  auto year = FixedDigits(text.substr(0, 4), 4);
  auto month = FixedDigits(text.substr(5, 2), 2);
  auto day = FixedDigits(text.substr(8, 2), 2);
  // DaysInMonth rejects dates such as 2023-02-29, and four fixed digits keep the year at 9999 or
  // below.
  if (!year || !month || !day || *year < 1 || *month < 1 || *month > 12 || *day < 1 ||
      *day > DaysInMonth(*year, *month)) {
    return std::nullopt;
  }
  return DaysFromCivil({*year, *month, *day});
}

std::optional<int64_t> ReadDateTime(std::string_view text) {
  if (text.size() != 19 || text[10] != ' ' || text[13] != ':' || text[16] != ':') {
    return std::nullopt;
  }
  auto days = ReadDate(text.substr(0, 10));
  auto hour = FixedDigits(text.substr(11, 2), 2);
  auto minute = FixedDigits(text.substr(14, 2), 2);
  auto second = FixedDigits(text.substr(17, 2), 2);
  if (!days || !hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59) {
    return std::nullopt;
  }
  return *days * kSecondsPerDay + *hour * 3600 + *minute * 60 + *second;
}

std::optional<int32_t> ReadPercent(std::string_view text) {
  // A leading minus is refused here, so even "-0" fails, though ReadDecimal alone would take it.
  std::optional<ScaledDecimal> hundredths =
      text.starts_with('-') ? std::nullopt : ReadDecimal(text, 2);
  // Two decimals make hundredths: "12.5" gives 1250 and "100" gives 10000, while "100.01" gives
  // 10001 and fails.
  if (!hundredths || hundredths->units > 10000) return std::nullopt;
  return static_cast<int32_t>(hundredths->units);
}

std::string_view ParamValues::Raw(const ParamSpec& spec) const {
  // A key present in the list wins whenever Find yields a value, even an empty one; the default
  // serves only an absent key.
  if (std::optional<std::string_view> given = params_.Find(spec.key)) return *given;
  return spec.defaultValue;
}

std::string ParamValues::Text(const ParamSpec& spec) const {
  return UnescapeValue(Raw(spec));
}

int64_t ParamValues::Integer(const ParamSpec& spec) const {
  return ReadInteger(Text(spec)).value_or(0);
}

ScaledDecimal ParamValues::Decimal(const ParamSpec& spec, int scale) const {
  return ReadDecimal(Text(spec), scale).value_or(ScaledDecimal{});
}

int64_t ParamValues::Date(const ParamSpec& spec) const {
  // Zero days is 1970-01-01, so a date that does not read lands there.
  return ReadDate(Text(spec)).value_or(0);
}

int64_t ParamValues::DateTime(const ParamSpec& spec) const {
  return ReadDateTime(Text(spec)).value_or(0);
}

int32_t ParamValues::Percent(const ParamSpec& spec) const {
  return ReadPercent(Text(spec)).value_or(0);
}

std::vector<std::string> ParamValues::List(const ParamSpec& spec) const {
  // Splits the escaped Raw text, not Text, so that bars written escaped can still be told from
  // bare ones.
  return SplitListValue(Raw(spec));
}

}  // namespace rowsmith
