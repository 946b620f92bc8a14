#pragma once
// Texts made once per run and copied into records: each is stored with
// ValueWriter::kSlack bytes after it, so that a short text is copied as one
// move of fixed size instead of a call of its exact length.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/values/padded_copy.h"
#include "engine/values/value_writer.h"

namespace rowsmith {

class TextPool {
 public:
  // Returns the new text's index.
  uint32_t Add(std::string_view text) {
    starts_.push_back(bytes_.size());
    sizes_.push_back(static_cast<uint32_t>(text.size()));
    bytes_.append(text);
    bytes_.append(ValueWriter::kSlack, '\0');
    if (text.size() > longest_) longest_ = text.size();
    return static_cast<uint32_t>(sizes_.size() - 1);
  }

  size_t Size() const { return sizes_.size(); }
  size_t Longest() const { return longest_; }
  std::string_view At(size_t index) const {
    return {bytes_.data() + starts_[index], sizes_[index]};
  }

  // Writes text `index` at `at` (room for its size and kSlack) and returns its end.
  char* Copy(size_t index, char* at) const { return CopyPadded(At(index), at); }

 private:
  std::string bytes_;
  std::vector<size_t> starts_;
  std::vector<uint32_t> sizes_;
  size_t longest_ = 0;
};

}  // namespace rowsmith
