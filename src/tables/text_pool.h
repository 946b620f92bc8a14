#pragma once
// Many short texts in one buffer, each found by its index: the tables keep their texts
// here so that a table of a hundred thousand rows costs a few allocations, not one per text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/encoding.h"

namespace rowsmith::tables {

class TextPool {
 public:
  // The index of the added text. Views handed out earlier stay valid only while nothing is
  // added, so a table fills its pool before it makes views into it.
  uint32_t Add(std::string_view text);
  std::string_view Text(uint32_t index) const {
    uint32_t begin = index == 0 ? 0 : ends_[index - 1];
    return std::string_view(bytes_).substr(begin, ends_[index] - begin);
  }
  size_t Size() const { return ends_.size(); }
  void Reserve(size_t texts, size_t bytes);

  // The same texts, index for index, converted from code page 932 into `encoding`. Throws
  // std::runtime_error naming a text that `encoding` cannot hold.
  TextPool Converted(Encoding encoding) const;

 private:
  std::string bytes_;
  std::vector<uint32_t> ends_;
};

}  // namespace rowsmith::tables
