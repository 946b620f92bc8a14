#include "tables/text_pool.h"

#include <stdexcept>

namespace rowsmith::tables {

uint32_t TextPool::Add(std::string_view text) {
  bytes_.append(text);
  ends_.push_back(static_cast<uint32_t>(bytes_.size()));
  return static_cast<uint32_t>(ends_.size() - 1);
}

void TextPool::Reserve(size_t texts, size_t bytes) {
  ends_.reserve(texts);
  bytes_.reserve(bytes);
}

TextPool TextPool::Converted(Encoding encoding) const {
  TextPool converted;
  converted.Reserve(ends_.size(), bytes_.size() * 3 / 2);
  for (uint32_t index = 0; index < ends_.size(); ++index) {
    std::optional<std::string> text = FromCp932(Text(index), encoding);
    if (!text) {
      throw std::runtime_error("table text cannot be converted: " + std::string(Text(index)));
    }
    converted.Add(*text);
  }
  return converted;
}

}  // namespace rowsmith::tables
