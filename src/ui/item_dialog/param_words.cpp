#include "ui/item_dialog/param_words.h"

#include <array>

namespace rowsmith {
namespace {

struct ParamWord {
  std::string_view key;
  std::string_view word;
  std::string_view text;
};

constexpr std::array kWords{
    ParamWord{"blank_as", "empty", "空文字列（\"\"）"},
    ParamWord{"blank_as", "null", "NULL（引用符なしの空欄）"},
};

}  // namespace

std::string_view ParamWordText(std::string_view key, std::string_view word) {
  for (const ParamWord& known : kWords) {
    if (known.key == key && known.word == word) return known.text;
  }
  return word;
}

}  // namespace rowsmith
