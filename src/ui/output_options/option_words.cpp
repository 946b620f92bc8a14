/*
 * Maps a stored option word to the text shown for it, by a linear search of a table keyed by
 * option key and word. A key/word pair that is not in the table is shown as the word itself, so an
 * unknown value still has something to display.
 */
#include "ui/output_options/option_words.h"

#include <array>

namespace rowsmith {
namespace {

struct OptionWord {
  std::string_view key;
  std::string_view word;
  std::string_view text;
};

constexpr std::array kWords{
    OptionWord{"encoding", "cp932", "Shift_JIS（CP932）"},
    OptionWord{"encoding", "utf-8", "UTF-8"},
    OptionWord{"encoding", "utf-8-bom", "UTF-8（BOM付き）"},
    OptionWord{"encoding", "euc-jp", "EUC-JP"},
    OptionWord{"line_end", "crlf", "CR LF"},
    OptionWord{"line_end", "lf", "LF"},
    OptionWord{"line_end", "cr", "CR"},
    OptionWord{"line_end", "none", "なし（レコードを続けて書く）"},
    OptionWord{"header", "0", "なし"},
    OptionWord{"header", "1", "あり（1行目に列名）"},
    OptionWord{"quoting", "as-is", "そのまま"},
    OptionWord{"quoting", "rfc4180", "RFC 4180（引用符を二重に）"},
};

}  // namespace

std::string_view OptionWordText(std::string_view key, std::string_view word) {
  for (const OptionWord& known : kWords) {
    // Both the key and the word must match; the same word under another key is a separate entry,
    // and the first match wins.
    if (known.key == key && known.word == word) return known.text;
  }
  return word;
}

}  // namespace rowsmith
