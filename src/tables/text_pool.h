#pragma once
// Many short texts found by their index, held as spans of one block of bytes: the tables
// keep their texts here so that a table of a hundred thousand rows costs a few
// allocations, not one per text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/encoding.h"

namespace rowsmith::tables {

class TextPool {
 public:
  // Every text may be read this many bytes past its end (the embedded data and converted pools
  // are followed by that much padding), so that writers copy short texts in moves of one size.
  static constexpr size_t kReadableAfter = 32;

  // A pool of texts that lie in `bytes`, which outlive it (the embedded data does).
  explicit TextPool(std::string_view bytes) : base_(bytes.data()) {}

  // Adds a text that lies inside the bytes the pool was made with; returns its index.
  uint32_t AddInPlace(std::string_view text) {
    uint32_t begin = static_cast<uint32_t>(text.data() - base_);
    spans_.push_back({begin, begin + static_cast<uint32_t>(text.size())});
    return static_cast<uint32_t>(spans_.size() - 1);
  }
  void Reserve(size_t texts) { spans_.reserve(texts); }

  std::string_view Text(uint32_t index) const {
    const Span& span = spans_[index];
    return std::string_view(base_ + span.begin, span.end - span.begin);
  }
  size_t Size() const { return spans_.size(); }

  // Asks the processor ahead of use for where text `index` lies, or for its first bytes.
  void PrefetchSpan(uint32_t index) const { __builtin_prefetch(&spans_[index]); }
  void PrefetchText(uint32_t index) const { __builtin_prefetch(base_ + spans_[index].begin); }

  // The same texts, index for index, converted from code page 932 into `encoding` (not
  // Cp932), in bytes the new pool owns. Throws std::runtime_error naming a text `encoding`
  // cannot hold.
  TextPool Converted(Encoding encoding) const;

 private:
  struct Span {
    uint32_t begin, end;
  };

  TextPool() = default;

  // Stays where it is when the pool moves; kReadableAfter bytes of padding after the texts.
  std::unique_ptr<char[]> owned_;
  const char* base_ = nullptr;
  std::vector<Span> spans_;
};

}  // namespace rowsmith::tables
