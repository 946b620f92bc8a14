#pragma once
// Reads the table files: lines ending in LF, fields separated by tabs.
#include <array>
#include <cstddef>
#include <string_view>

namespace rowsmith::tables {

class TsvLines {
 public:
  explicit TsvLines(std::string_view text) : rest_(text) {}

  // The fields of the next line, at most kFields of them (the rest of the array is left
  // empty); returns how many the line has, 0 after the last line. Throws
  // std::runtime_error on a line without its LF.
  template <size_t kFields>
  size_t Next(std::array<std::string_view, kFields>& fields) {
    std::string_view line = NextLine();
    if (line.data() == nullptr) return 0;
    fields = {};
    size_t count = 0;
    for (bool more = true; more; ++count) {
      size_t tab = line.find('\t');
      more = tab != std::string_view::npos;
      if (count < kFields) fields[count] = line.substr(0, tab);
      line.remove_prefix(more ? tab + 1 : line.size());
    }
    return count;
  }

 private:
  std::string_view NextLine();

  std::string_view rest_;
};

// A decimal field; throws std::runtime_error on anything else.
unsigned ParseUnsigned(std::string_view field);

}  // namespace rowsmith::tables
