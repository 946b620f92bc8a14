#pragma once
// How the window says the words of the output options (UTF-8): the model's
// words stay what a settings file and rowsmith-batch take, the dialog and the
// preview show these.
#include <string_view>

namespace rowsmith {

// "UTF-8（BOM付き）" for the key "encoding" and the word "utf-8-bom"; the word
// itself for a word without a text of its own.
std::string_view OptionWordText(std::string_view key, std::string_view word);

}  // namespace rowsmith
