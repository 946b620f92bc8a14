/*
 * Makes a pool that owns its block and spans. Each text is transcoded from code page 932 in index
 * order and packed end to end.
 */
#include "tables/text_pool.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/cp932_transcoder.h"

namespace rowsmith::tables {

TextPool TextPool::Converted(Encoding encoding) const {
  const Cp932Transcoder& transcoder = Cp932Transcoder::Into(encoding);
  size_t bytes = 0;
  // Only the texts' own bytes are counted, not any padding.
  for (const Span& span : spans_) bytes += span.end - span.begin;
  // Room for the longest the texts can become; pages never written take no memory.
  const size_t room =
      bytes * Cp932Transcoder::kMostGrowth + std::max(Cp932Transcoder::kStoredPast, kReadableAfter);
  TextPool converted;
  converted.ownedBytes_ = std::make_unique_for_overwrite<char[]>(room);
  converted.base_ = converted.ownedBytes_.get();
  converted.ownedSpans_.reserve(spans_.size());
  char* at = converted.ownedBytes_.get();
  for (uint32_t index = 0; index < spans_.size(); ++index) {
    char* end = transcoder.Write(Text(index), at);
    // A null end is taken as a text that the encoding cannot hold.
    if (!end) {
      throw std::runtime_error("table text cannot be converted: " + std::string(Text(index)));
    }
    // Offsets are taken from base_, and the owned block stays put when the pool moves, so the
    // spans stay valid.
    converted.ownedSpans_.push_back({static_cast<uint32_t>(at - converted.base_),
                                     static_cast<uint32_t>(end - converted.base_)});
    at = end;
  }
  // These are the padding bytes that readers may touch past the last text.
  std::fill_n(at, kReadableAfter, '\0');
  // The view is taken only after the last push_back, because a push can reallocate and leave an
  // earlier view dangling.
  converted.spans_ = converted.ownedSpans_;
  return converted;
}

}  // namespace rowsmith::tables
