#pragma once
// Many short texts found by their index, held as spans of one block of bytes: the tables
// keep their texts here so that a table of a hundred thousand rows costs a few
// allocations, not one per text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/encoding.h"
#include "tables/table_image.h"

namespace rowsmith::tables {

class TextPool {
 public:
  // Every text may be read this many bytes past its end (the embedded data and converted pools
  // are followed by that much padding), so that writers copy short texts in moves of one size.
  static constexpr size_t kReadableAfter = 32;

  // Where a text lies: bytes [begin, end) of the pool's block.
  struct Span {
    uint32_t begin, end;
  };

  // A pool over `bytes` and `spans`, which outlive it (those of an embedded table do).
  TextPool(std::string_view bytes, std::span<const Span> spans)
      : base_(bytes.data()), spans_(spans) {}
  // The pool of the next two sections of an image, as PoolMaker writes them: the spans, then
  // the bytes (with the padding after them).
  static TextPool Read(ImageReader& image) {
    const std::span<const Span> spans = image.Array<Span>();
    return TextPool(image.Bytes(), spans);
  }
  TextPool(TextPool&&) = default;  // owned spans stay where they are
  TextPool& operator=(TextPool&&) = default;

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
  TextPool() = default;

  // Stay where they are when the pool moves; kReadableAfter bytes of padding after the texts.
  std::unique_ptr<char[]> ownedBytes_;
  std::vector<Span> ownedSpans_;
  const char* base_ = nullptr;
  std::span<const Span> spans_;
};

}  // namespace rowsmith::tables
