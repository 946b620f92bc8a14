#include "ui/item_dialog/param_words.h"

#include <array>

#include "model/type_catalogue.h"

namespace rowsmith {
namespace {

struct ParamWord {
  std::string_view key;
  std::string_view word;
  std::string_view text;
};

// The problem sets of 問題文字 ("set") are also those mixed into text (inject_set).
constexpr std::string_view kProblemSetKey = "set";

constexpr std::array kWords{
    ParamWord{"blank_as", "empty", "空文字列（\"\"）"},
    ParamWord{"blank_as", "null", "NULL（引用符なしの空欄）"},
    ParamWord{kAlignKey, "left", "左寄せ"},
    ParamWord{kAlignKey, "right", "右寄せ"},
    ParamWord{kPadKey, "space", "空白"},
    ParamWord{kPadKey, "zero", "ゼロ（0）"},
    ParamWord{"chars", "hiragana", "ひらがな"},
    ParamWord{"chars", "katakana", "カタカナ"},
    ParamWord{"chars", "halfkana", "半角カナ"},
    ParamWord{"chars", "kanji", "漢字"},
    ParamWord{"chars", "alnum", "英数字"},
    ParamWord{"chars", "digits", "数字"},
    ParamWord{"chars", "upper", "英大文字"},
    ParamWord{"chars", "lower", "英小文字"},
    ParamWord{"unit", "char", "文字数"},
    ParamWord{"unit", "byte", "バイト数"},
    ParamWord{kProblemSetKey, "5c", "2バイト目が0x5C（ソ、表、能…）"},
    ParamWord{kProblemSetKey, "halfkana", "半角カナ"},
    ParamWord{kProblemSetKey, "nec", "NEC特殊文字（①、㈱…）"},
    ParamWord{kProblemSetKey, "ibm", "IBM拡張文字（髙、﨑…）"},
    ParamWord{kProblemSetKey, "jis2004", "JIS X 0213の文字（UTF-8のみ）"},
    ParamWord{kProblemSetKey, "nonbmp", "4バイトの文字（𠮷…、UTF-8のみ）"},
    ParamWord{kProblemSetKey, "wave", "波ダッシュの仲間（～、－…）"},
    ParamWord{kProblemSetKey, "mixed", "混在（集合を選んでから1文字）"},
    ParamWord{"sep", "full", "全角スペース"},
    ParamWord{"sep", "half", "半角スペース"},
    ParamWord{"sep", "none", "なし"},
    ParamWord{"order", "given-family", "名 姓（Tarou Yamada）"},
    ParamWord{"order", "family-given", "姓 名（Yamada Tarou）"},
    ParamWord{"case", "as-is", "そのまま（Tarou）"},
    ParamWord{"case", "upper", "大文字（TAROU）"},
    ParamWord{"form", "kanji", "漢字（男/女）"},
    ParamWord{"form", "digit", "数字（1/2）"},
    ParamWord{"form", "letter", "英字（M/F）"},
    ParamWord{"numbers", "kanji", "漢数字（１丁目２番３号）"},
    ParamWord{"numbers", "digits", "数字（1-2-3）"},
    ParamWord{"kana", "full", "全角カナ"},
    ParamWord{"kana", "half", "半角カナ"},
};

}  // namespace

std::string_view ParamWordText(std::string_view key, std::string_view word) {
  if (key == kInjectSetKey) key = kProblemSetKey;
  for (const ParamWord& known : kWords) {
    if (known.key == key && known.word == word) return known.text;
  }
  return word;
}

}  // namespace rowsmith
