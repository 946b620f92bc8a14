/*
 * Maps a parameter key and one of its catalogue words to the UTF-8 text the dialog shows, through
 * one fixed table of key, word and text entries that TextOfWord searches. The key inject_set is
 * read as "set", so both parameters show the same texts for their problem sets.
 */
#include "ui/item_dialog/param_words.h"

#include <array>

#include "types/type_catalogue.h"
#include "ui/common/keyed_words.h"

namespace rowsmith {
namespace {

// The problem sets of 問題文字 ("set") are also those mixed into text (inject_set).
constexpr std::string_view kProblemSetKey = "set";

// A lookup needs both key and word. "halfkana" appears under "chars" and "set", and "kanji"
// appears under "chars", "form" and "numbers", each with its own text.
constexpr std::array kWords{
    KeyedWord{"blank_as", "empty", "空文字列（\"\"）"},
    KeyedWord{"blank_as", "null", "NULL（引用符なしの空欄）"},
    KeyedWord{kAlignKey, "left", "左寄せ"},
    KeyedWord{kAlignKey, "right", "右寄せ"},
    KeyedWord{kPadKey, "space", "空白"},
    KeyedWord{kPadKey, "zero", "ゼロ（0）"},
    KeyedWord{"chars", "hiragana", "ひらがな"},
    KeyedWord{"chars", "katakana", "カタカナ"},
    KeyedWord{"chars", "halfkana", "半角カナ"},
    KeyedWord{"chars", "kanji", "漢字"},
    KeyedWord{"chars", "alnum", "英数字"},
    KeyedWord{"chars", "digits", "数字"},
    KeyedWord{"chars", "upper", "英大文字"},
    KeyedWord{"chars", "lower", "英小文字"},
    KeyedWord{"unit", "char", "文字数"},
    KeyedWord{"unit", "byte", "バイト数"},
    KeyedWord{kProblemSetKey, "5c", "2バイト目が0x5C（ソ、表、能…）"},
    KeyedWord{kProblemSetKey, "halfkana", "半角カナ"},
    KeyedWord{kProblemSetKey, "nec", "NEC特殊文字（①、㈱…）"},
    KeyedWord{kProblemSetKey, "ibm", "IBM拡張文字（髙、﨑…）"},
    KeyedWord{kProblemSetKey, "jis2004", "JIS X 0213の文字（UTF-8のみ）"},
    KeyedWord{kProblemSetKey, "nonbmp", "4バイトの文字（𠮷…、UTF-8のみ）"},
    KeyedWord{kProblemSetKey, "wave", "波ダッシュの仲間（～、－…）"},
    KeyedWord{kProblemSetKey, "mixed", "混在（集合を選んでから1文字）"},
    KeyedWord{"sep", "full", "全角スペース"},
    KeyedWord{"sep", "half", "半角スペース"},
    KeyedWord{"sep", "none", "なし"},
    KeyedWord{"order", "given-family", "名 姓（Tarou Yamada）"},
    KeyedWord{"order", "family-given", "姓 名（Yamada Tarou）"},
    KeyedWord{"case", "as-is", "そのまま（Tarou）"},
    KeyedWord{"case", "upper", "大文字（TAROU）"},
    KeyedWord{"form", "kanji", "漢字（男/女）"},
    KeyedWord{"form", "digit", "数字（1/2）"},
    KeyedWord{"form", "letter", "英字（M/F）"},
    KeyedWord{"numbers", "kanji", "漢数字（１丁目２番３号）"},
    KeyedWord{"numbers", "digits", "数字（1-2-3）"},
    KeyedWord{"kana", "full", "全角カナ"},
    KeyedWord{"kana", "half", "半角カナ"},
};

}  // namespace

std::string_view ParamWordText(std::string_view key, std::string_view word) {
  // Rewriting the key before the lookup means inject_set needs no entries of its own; an entry
  // added under "set" serves both keys.
  if (key == kInjectSetKey) key = kProblemSetKey;
  return TextOfWord(kWords, key, word);
}

}  // namespace rowsmith
