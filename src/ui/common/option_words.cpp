/*
 * Gives each output-option word the Japanese text the window shows, from one fixed table searched
 * by key and word. A word not in the table is shown as it stands.
 */
#include "ui/common/option_words.h"

#include <array>

#include "ui/common/keyed_words.h"

namespace rowsmith {
namespace {

// Keys and words must match the model's words exactly. CsvHazardsText looks up "quoting"/"rfc4180"
// here, so renaming that entry leaves its advice showing the bare word.
constexpr std::array kWords{
    KeyedWord{"encoding", "cp932", "Shift_JIS（CP932）"},
    KeyedWord{"encoding", "utf-8", "UTF-8"},
    KeyedWord{"encoding", "utf-8-bom", "UTF-8（BOM付き）"},
    KeyedWord{"encoding", "euc-jp", "EUC-JP"},
    KeyedWord{"line_end", "crlf", "CR LF"},
    KeyedWord{"line_end", "lf", "LF"},
    KeyedWord{"line_end", "cr", "CR"},
    KeyedWord{"line_end", "none", "なし（レコードを続けて書く）"},
    KeyedWord{"header", "0", "なし"},
    KeyedWord{"header", "1", "あり（1行目に列名）"},
    KeyedWord{"quoting", "as-is", "そのまま"},
    KeyedWord{"quoting", "rfc4180", "RFC 4180（引用符を二重に）"},
};

}  // namespace

std::string_view OptionWordText(std::string_view key, std::string_view word) {
  return TextOfWord(kWords, key, word);
}

}  // namespace rowsmith
