/*
 * Splits table files into lines and parses their number fields, throwing instead of returning a
 * partial result.
 */
#include "tables/tsv_lines.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace rowsmith::tables {

std::string_view TsvLines::NextLine() {
  // A null view signals the end of input to Next.
  if (rest_.empty()) return {};
  size_t end = rest_.find('\n');
  if (end == std::string_view::npos) throw std::runtime_error("table line without its end");
  std::string_view line(rest_.data(), end);  // never null, even when empty
  rest_.remove_prefix(end + 1);
  return line;
}

unsigned ParseUnsigned(std::string_view field) {
  unsigned value = 0;
  auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  // This rejects an empty field, a value past unsigned, and trailing bytes: for "12a", 12 is
  // parsed but end stops before "a".
  if (field.empty() || error != std::errc() || end != field.data() + field.size()) {
    throw std::runtime_error("table number expected: " + std::string(field));
  }
  return value;
}

}  // namespace rowsmith::tables
