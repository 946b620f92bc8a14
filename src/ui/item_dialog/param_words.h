#pragma once
// How the item dialog says the words of a parameter (UTF-8): the catalogue's
// words stay what a settings file and rowsmith-batch take, the drop-downs show
// these.
#include <string_view>

namespace rowsmith {

// "NULL（引用符なしの空欄）" for the key "blank_as" and the word "null"; the
// word itself for a word without a text of its own.
std::string_view ParamWordText(std::string_view key, std::string_view word);

}  // namespace rowsmith
