#pragma once
// The batch command's own texts in the user's language: English in the
// source, Japanese from po/ja.po when LANGUAGE or LC_MESSAGES asks for it.
// The window's fixed message texts (model/messages.h) are not translated.
//
// A new text: write it in English inside Tr("..."), with %1, %2 ... where
// values go, then run the rowsmith-batch-pot target and translate it in
// po/ja.po; the translations test fails while any text lacks its Japanese.
#include <initializer_list>
#include <string>
#include <string_view>

namespace rowsmith {

// Takes the locale from the environment (numbers keep their point) and finds
// the catalogue at ../share/locale from the program's folder, which holds in
// the build tree and wherever the programs are installed. Texts come out in
// UTF-8 whatever the locale's character set, as every other message does.
void UseUserLanguage();

// `english` in the user's language.
const char* Tr(const char* english);

// `english` in the user's language with %1, %2 ... replaced by `values` in
// order, wherever the translation puts them.
std::string Tr(const char* english, std::initializer_list<std::string_view> values);

}  // namespace rowsmith
