#pragma once
#include <string_view>

namespace rowsmith {

// Lines as a line reader hands them out: up to and including each LF; the
// last line may lack one.
class LineCursor {
 public:
  explicit LineCursor(std::string_view bytes) : rest_(bytes) {}

  bool AtEnd() const { return rest_.empty(); }
  // The number of the line Next() last gave; 0 before the first.
  int LineNo() const { return lineNo_; }

  // The next line with its line end, without moving on; empty at the end.
  std::string_view Peek() const { return rest_.substr(0, NextSize()); }

  // The next line with its line end; empty once the file has ended.
  std::string_view Next() {
    if (rest_.empty()) return {};
    std::string_view line = Peek();
    rest_.remove_prefix(line.size());
    ++lineNo_;
    return line;
  }

 private:
  size_t NextSize() const {
    const size_t lf = rest_.find('\n');
    return lf == std::string_view::npos ? rest_.size() : lf + 1;
  }

  std::string_view rest_;
  int lineNo_ = 0;
};

}  // namespace rowsmith
