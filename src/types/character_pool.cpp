/*
 * Gathers characters with their UTF-8 bytes as the sort key, and Finish then puts them in code
 * point order, drops repeats, and builds the by-size copy and the per-size counts and starts that
 * CountOf and PutOf read.
 */
#include "types/character_pool.h"

#include <algorithm>

namespace rowsmith {

void CharacterPool::Add(std::string_view bytes, std::string_view utf8) {
  // A character that is empty or too long is dropped without a word.
  if (bytes.empty() || bytes.size() > kMostBytes || utf8.size() > kMostBytes) return;
  // Value-initialised, so both arrays are zero past the character, which the comparisons and Copy
  // rely on.
  Added added{};
  std::memcpy(added.c.bytes.data(), bytes.data(), bytes.size());
  added.c.size = static_cast<uint8_t>(bytes.size());
  std::memcpy(added.order.data(), utf8.data(), utf8.size());
  added_.push_back(added);
}

void CharacterPool::Finish() {
  // Compared as unsigned bytes, UTF-8 sorts as its code points do.
  std::sort(added_.begin(), added_.end(),
            [](const Added& a, const Added& b) { return a.order < b.order; });
  // Kinds may overlap (alnum and digits): each character once.
  added_.erase(std::unique(added_.begin(), added_.end(),
                           [](const Added& a, const Added& b) { return a.order == b.order; }),
               added_.end());
  chars_.clear();
  for (const Added& added : added_) chars_.push_back(added.c);
  added_.clear();
  added_.shrink_to_fit();

  bySize_ = chars_;
  // The sort is stable, so characters of one size keep their code point order.
  std::stable_sort(bySize_.begin(), bySize_.end(),
                   [](const Char& a, const Char& b) { return a.size < b.size; });
  sizeStart_.fill(0);
  sizeCount_.fill(0);
  charSizes_ = 0;
  longestChar_ = 1;
  for (const Char& c : chars_) {
    ++sizeCount_[c.size];
    charSizes_ |= Sizes{1} << c.size;
    longestChar_ = std::max<size_t>(longestChar_, c.size);
  }
  for (size_t size = 1; size <= kMostBytes; ++size) {
    // Running starts: with ten 1-byte and five 2-byte characters, size 1 starts at 0 and size 2 at
    // 10.
    sizeStart_[size] = sizeStart_[size - 1] + sizeCount_[size - 1];
  }
}

}  // namespace rowsmith
