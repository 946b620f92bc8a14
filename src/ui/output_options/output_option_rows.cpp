/*
 * Builds the widget-free rows of the output options from the model's OptionSpecs. Each key is
 * paired with its explanation from the local table. An option with words gets one choice per word,
 * with the text OptionWordText gives it. An option with no words becomes a box: digits only and at
 * most kSeedDigits bytes, except the key "now", which admits kMomentBytes of any text.
 * StoreOptionText hands a row's text to SetOptionValue and, when it is refused, builds a message
 * from the row's label and OptionValuesText.
 */
#include "ui/output_options/output_option_rows.h"

#include <array>

#include "ui/common/option_words.h"

namespace rowsmith {
namespace {

// The digits of the largest seed, and the bytes of "YYYY-MM-DD HH:MM:SS".
constexpr int kSeedDigits = 20;
constexpr int kMomentBytes = 19;

struct Explanation {
  std::string_view key;
  std::string_view text;
};

constexpr std::array kExplanations{
    Explanation{"seed", "同じ種からは同じファイルができます（0〜18446744073709551615）。"},
    Explanation{"encoding",
                "ファイルの文字コードです。EUC-JPはNEC・IBMの拡張文字も書けるEUC-JP-MSです。"},
    Explanation{"line_end", "各レコードの終わりに書く改行です。"},
    Explanation{"header",
                "CSVのみ：1行目に各列の名前（列名、なければ種類名）を書きます。テキスト形式には"
                "書きません。"},
    Explanation{"quoting",
                "CSVの値に「\"」や「,」があるとき、「そのまま」は値を書いたまま、「RFC "
                "4180」は「\"」を二重にし、必要なら値を「\"」で囲みます。"},
    Explanation{"now",
                "日付・時刻の項目と年齢をこの日時（YYYY-MM-DD HH:MM:SS）で書きます。空欄なら"
                "作成するときの日時です。保存した設定からいつでも同じファイルができます。"},
};

// A linear search by key; a key the table lacks gets an empty explanation.
std::string_view ExplanationOf(std::string_view key) {
  for (const Explanation& explanation : kExplanations) {
    if (explanation.key == key) return explanation.text;
  }
  return {};
}

}  // namespace

std::vector<OutputOptionRow> OutputOptionRows() {
  std::vector<OutputOptionRow> rows;
  for (const OptionSpec& spec : OptionSpecs()) {
    OutputOptionRow row{spec.key, spec.label, ExplanationOf(spec.key), {}, 0};
    for (std::string_view word : spec.words) {
      row.choices.push_back({word, OptionWordText(spec.key, word)});
    }
    if (row.choices.empty()) {
      // Any wordless option other than "now" is taken for a digits box.
      row.digitsOnly = spec.key != "now";
      row.maxBytes = row.digitsOnly ? kSeedDigits : kMomentBytes;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::optional<std::string> StoreOptionText(const OutputOptionRow& row, std::string_view text,
                                           OutputOptions& options) {
  if (SetOptionValue(options, row.key, text)) return std::nullopt;
  return std::string(row.label) + "：" + OptionValuesText(row.key) + "にして下さい。";
}

}  // namespace rowsmith
