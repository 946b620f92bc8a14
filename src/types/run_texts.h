#pragma once
// Texts made once per run and copied into records, one after another in one
// block with ValueWriter::kSlack bytes after the last, so that any of them is
// copied as one move of fixed size instead of a call of its exact length.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "types/padded_copy.h"
#include "types/value_writer.h"

namespace rowsmith {

class RunTexts {
 public:
  // Returns the new text's index.
  uint32_t Add(std::string_view text) {
    bytes_.resize(textBytes_);  // the padding moves behind the new text
    texts_.push_back({static_cast<uint32_t>(textBytes_), static_cast<uint32_t>(text.size())});
    bytes_.append(text);
    textBytes_ = bytes_.size();
    bytes_.append(ValueWriter::kSlack, '\0');
    if (text.size() > longest_) longest_ = text.size();
    return static_cast<uint32_t>(texts_.size() - 1);
  }

  size_t Size() const { return texts_.size(); }
  size_t Longest() const { return longest_; }
  std::string_view At(size_t index) const {
    const Text& text = texts_[index];
    return {bytes_.data() + text.start, text.size};
  }

  // Writes text `index` at `at` (room for its size and kSlack) and returns its end.
  char* Copy(size_t index, char* at) const { return CopyPadded(At(index), at); }

 private:
  struct Text {
    uint32_t start, size;
  };

  std::string bytes_;
  size_t textBytes_ = 0;  // of bytes_, before the padding
  std::vector<Text> texts_;
  size_t longest_ = 0;
};

}  // namespace rowsmith
