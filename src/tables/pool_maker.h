#pragma once
// The texts of a table's image as its TextPool reads them: one block of bytes (followed by
// the padding the pool promises) and where each text lies in it.
#include <string>
#include <string_view>
#include <vector>

#include "tables/table_image_writer.h"
#include "tables/text_pool.h"

namespace rowsmith::tables {

class PoolMaker {
 public:
  // Returns the new text's index.
  uint32_t Add(std::string_view text) {
    const auto begin = static_cast<uint32_t>(bytes_.size());
    bytes_.append(text);
    spans_.push_back({begin, static_cast<uint32_t>(bytes_.size())});
    return static_cast<uint32_t>(spans_.size() - 1);
  }
  size_t Size() const { return spans_.size(); }
  // The texts so far, for as long as the maker is left as it is.
  TextPool Pool() const { return TextPool(bytes_, spans_); }

  // The spans, then the bytes: the last two sections of a table's image.
  void WriteTo(ImageWriter& image) const {
    image.Array<TextPool::Span>(spans_);
    image.Bytes(bytes_ + std::string(TextPool::kReadableAfter, '\0'));
  }

 private:
  std::string bytes_;
  std::vector<TextPool::Span> spans_;
};

}  // namespace rowsmith::tables
