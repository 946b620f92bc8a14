/*
 * Checks the numbers read from FILE3 lines: counts that are digits only, a mode digit that has a
 * record format, positive item numbers, and the highest item a set-up writes.
 */
#include "settings/file3_numbers.h"

#include <algorithm>
#include <charconv>

#include "model/record_formats.h"
#include "platform/count_text.h"

namespace rowsmith {
namespace {

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool IsCountText(std::string_view text) {
  return AllDigits(text);
}

std::optional<int> ReadFile3GenType(std::string_view text) {
  // Exactly one digit, so "07" and "" fail; the digit must also have a record format.
  if (text.size() != 1 || !AllDigits(text) || !FormatOfGenType(text[0] - '0')) return std::nullopt;
  return text[0] - '0';
}

std::optional<int32_t> ReadFile3ItemNo(std::string_view text) {
  if (text.empty() || !AllDigits(text)) return std::nullopt;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars reports out of range for values past 2147483647, and zero fails the lower bound.
  if (error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
  return value;
}

std::optional<int64_t> HighestWrittenItemNo(int genType, std::string_view itemCountText) {
  const RecordFormat* format = FormatOfGenType(genType);
  if (!format || !format->writesItems) return std::nullopt;
  const int64_t columns = ParseCount(itemCountText);
  if (columns < 1) return std::nullopt;
  return columns;
}

}  // namespace rowsmith
