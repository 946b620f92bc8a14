#pragma once
// Romaji in lower or upper case. The name data spells them in ASCII letters
// only, so a case is one bit of every byte.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "types/padded_copy.h"

namespace rowsmith {

enum class LetterCase { AsIs, Lower, Upper };

// Copies `letters` as CopyPadded does, in `letterCase`, and returns the end.
// Up to 16 letters are changed as two words, bytes past them included: they
// lie in the slack that what follows overwrites.
inline char* CopyInCase(std::string_view letters, LetterCase letterCase, char* at) {
  char* end = CopyPadded(letters, at);
  if (letterCase == LetterCase::AsIs) return end;
  constexpr uint64_t kCaseBits = 0x2020202020202020ull;
  static_assert(ValueWriter::kSlack >= 16);
  if (letters.size() <= 16) {
    uint64_t words[2];
    std::memcpy(words, at, 16);
    for (uint64_t& word : words)
      word = letterCase == LetterCase::Lower ? word | kCaseBits : word & ~kCaseBits;
    std::memcpy(at, words, 16);
    return end;
  }
  for (char* letter = at; letter < end; ++letter) {
    *letter = static_cast<char>(letterCase == LetterCase::Lower ? *letter | 0x20 : *letter & ~0x20);
  }
  return end;
}

}  // namespace rowsmith
