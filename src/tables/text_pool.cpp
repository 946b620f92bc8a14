#include "tables/text_pool.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace rowsmith::tables {

TextPool TextPool::Converted(Encoding encoding) const {
  TextPool converted;
  converted.spans_.reserve(spans_.size());
  size_t bytes = spans_.empty() ? 0 : spans_.back().end;
  converted.owned_.reserve(bytes * 3 / 2);
  for (uint32_t index = 0; index < spans_.size(); ++index) {
    std::optional<std::string> text = FromCp932(Text(index), encoding);
    if (!text) {
      throw std::runtime_error("table text cannot be converted: " + std::string(Text(index)));
    }
    uint32_t begin = static_cast<uint32_t>(converted.owned_.size());
    converted.owned_.insert(converted.owned_.end(), text->begin(), text->end());
    converted.spans_.push_back({begin, static_cast<uint32_t>(converted.owned_.size())});
  }
  converted.base_ = converted.owned_.data();
  return converted;
}

}  // namespace rowsmith::tables
