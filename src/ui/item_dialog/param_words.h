#pragma once
// How the item dialog says the words of a parameter (UTF-8): the catalogue's
// words stay what a settings file and rowsmith-batch take, the drop-downs and
// check boxes show these.
#include <string_view>

namespace rowsmith {

// "ひらがな" for the key "chars" and the word "hiragana"; the word itself for
// a word shown as it is written (date layouts, mail domains).
std::string_view ParamWordText(std::string_view key, std::string_view word);

}  // namespace rowsmith
