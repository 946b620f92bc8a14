#pragma once
// A word of a settings key and how a dialog says it in Japanese: the word stays
// what a settings file and rowsmith-batch take, the dialog shows the text.
#include <span>
#include <string_view>

namespace rowsmith {

struct KeyedWord {
  std::string_view key;
  std::string_view word;
  std::string_view text;
};

// The text of `word` of `key` in `words`; the word itself where it has none.
inline std::string_view TextOfWord(std::span<const KeyedWord> words, std::string_view key,
                                   std::string_view word) {
  for (const KeyedWord& known : words) {
    if (known.key == key && known.word == word) return known.text;
  }
  return word;
}

}  // namespace rowsmith
