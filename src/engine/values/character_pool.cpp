/*
 * Collects characters as byte strings of 1 to kMostBytes bytes, then Finish orders them by size
 * and then by bytes, drops duplicates and fills fittingCount_, so that FittingCount answers with
 * one lookup.
 */
#include "engine/values/character_pool.h"

#include <algorithm>

namespace rowsmith {

void CharacterPool::Add(std::string_view bytes) {
  // Empty or over-long input is dropped without a word.
  if (bytes.empty() || bytes.size() > kMostBytes) return;
  Char c{};
  // c is value-initialized, so bytes past size stay zero, as Put's eight-byte copy and the
  // comparisons below expect.
  std::memcpy(c.bytes.data(), bytes.data(), bytes.size());
  c.size = static_cast<uint8_t>(bytes.size());
  chars_.push_back(c);
}

void CharacterPool::Finish() {
  std::sort(chars_.begin(), chars_.end(), [](const Char& a, const Char& b) {
    return a.size != b.size ? a.size < b.size : a.bytes < b.bytes;
  });
  // Kinds may overlap (alnum and digits): each character once.
  chars_.erase(std::unique(chars_.begin(), chars_.end(),
                           [](const Char& a, const Char& b) {
                             return a.size == b.size && a.bytes == b.bytes;
                           }),
               chars_.end());
  fittingCount_.fill(0);
  longestChar_ = 1;
  for (const Char& c : chars_) {
    longestChar_ = std::max<size_t>(longestChar_, c.size);
    // Sizes 1, 1 and 2 give fittingCount_ 0, 2, 3, 3, … for n = 0, 1, 2, 3, ….
    for (size_t n = c.size; n < fittingCount_.size(); ++n) ++fittingCount_[n];
  }
}

}  // namespace rowsmith
