/*
 * Turns the output options into texts and back. Each word table is paired by index with a table of
 * enum values, and WordOf and SetFromWord translate through that pair. kOptions describes every
 * option for the dialog, the help and the settings file, in that file's order. SetOptionValue
 * reads one key's text into its field, OptionValueText writes a field as text, and
 * OptionValuesText builds the Japanese description of what a key accepts. The "now" moment is read
 * with ReadDateTime and written with MomentText.
 */
#include "model/output_options.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "model/param_values.h"
#include "platform/civil_calendar.h"

namespace rowsmith {
namespace {

// Entry i of each words array names entry i of the values array beside it, so the two must change
// together. Entry 0 is also what WordOf falls back to.
constexpr std::array<std::string_view, 4> kEncodingWords{"cp932", "utf-8", "utf-8-bom", "euc-jp"};
constexpr std::array<Encoding, 4> kEncodings{Encoding::Cp932, Encoding::Utf8, Encoding::Utf8Bom,
                                             Encoding::EucJpMs};
constexpr std::array<std::string_view, 4> kLineEndWords{"crlf", "lf", "cr", "none"};
constexpr std::array<LineEnd, 4> kLineEnds{LineEnd::CrLf, LineEnd::Lf, LineEnd::Cr, LineEnd::None};
// The header option has no value array: SetOptionValue and OptionValueText handle it by hand, and
// these words only serve its description.
constexpr std::array<std::string_view, 2> kFlagWords{"0", "1"};
constexpr std::array<std::string_view, 2> kQuotingWords{"as-is", "rfc4180"};
constexpr std::array<Quoting, 2> kQuotings{Quoting::AsIs, Quoting::Rfc4180};

// rowsmith-batch says these texts through its catalogue; scripts/translations
// finds them by this name.
constexpr std::string_view BatchText(std::string_view text) {
  return text;
}

// Each take copies one field only, so a caller can move a single option from one set of options to
// another.
constexpr std::array kOptions{
    OptionSpec{"seed",
               "乱数の種",
               {},
               BatchText("the seed of the random values, 0 to 18446744073709551615\n"
                         "(default 0): one seed, one file"),
               "N",
               BatchText("give a whole number from 0 to 18446744073709551615"),
               [](OutputOptions& to, const OutputOptions& from) { to.seed = from.seed; }},
    OptionSpec{"encoding",
               "文字コード",
               kEncodingWords,
               BatchText("cp932 is Shift_JIS (the default); euc-jp is glibc's\n"
                         "EUC-JP-MS, whose mapping matches code page 932's\n"
                         "characters, NEC and IBM rows included"),
               {},
               {},
               [](OutputOptions& to, const OutputOptions& from) { to.encoding = from.encoding; }},
    OptionSpec{"line_end",
               "改行",
               kLineEndWords,
               BatchText("crlf is the default; none writes the records back to back"),
               {},
               {},
               [](OutputOptions& to, const OutputOptions& from) { to.lineEnd = from.lineEnd; }},
    OptionSpec{"header",
               "見出し行",
               kFlagWords,
               BatchText("CSV: a first line with the column names (an item's name,\n"
                         "else its type name; 1, 2, 3 ... for the other columns)"),
               {},
               {},
               [](OutputOptions& to, const OutputOptions& from) { to.header = from.header; }},
    OptionSpec{"quoting",
               "引用符の扱い",
               kQuotingWords,
               BatchText("as-is (the default) writes values as they are; rfc4180\n"
                         "doubles quotes in a quoted value and quotes a bare value\n"
                         "with a comma, quote or line break"),
               {},
               {},
               [](OutputOptions& to, const OutputOptions& from) { to.quoting = from.quoting; }},
    OptionSpec{"now",
               "基準日時",
               {},
               BatchText("every date and time item shows MOMENT, given as\n"
                         "\"YYYY-MM-DD HH:MM:SS\", and ages are counted at it,\n"
                         "instead of the clock: runs repeat byte for byte and parts\n"
                         "made on other machines agree"),
               "MOMENT",
               BatchText("give a real moment as \"YYYY-MM-DD HH:MM:SS\""),
               [](OutputOptions& to, const OutputOptions& from) { to.now = from.now; }},
};

constexpr int64_t kSecondsPerDay = 86400;

// "YYYY-MM-DD HH:MM:SS" of seconds that ReadDateTime gave.
std::string MomentText(int64_t seconds) {
  // This is floor division, so times before 1970 fall on the earlier day. For example, -1 gives
  // days -1 and inDay 86399, shown as 23:59:59, and 90061 gives day 1 at 01:01:01.
  const int64_t days = (seconds >= 0 ? seconds : seconds - (kSecondsPerDay - 1)) / kSecondsPerDay;
  const int64_t inDay = seconds - days * kSecondsPerDay;
  const CivilDate date = CivilFromDays(days);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", date.year, date.month, date.day,
                static_cast<int>(inDay / 3600), static_cast<int>(inDay / 60 % 60),
                static_cast<int>(inDay % 60));
  return text;
}

// The word of `value` among `values`, or of the first.
template <class T, size_t N>
std::string WordOf(const std::array<std::string_view, N>& words, const std::array<T, N>& values,
                   T value) {
  // A value missing from the table gives the first word: cp932, crlf or as-is.
  for (size_t i = 0; i < N; ++i) {
    if (values[i] == value) return std::string(words[i]);
  }
  return std::string(words[0]);
}

template <class T, size_t N>
bool SetFromWord(const std::array<std::string_view, N>& words, const std::array<T, N>& values,
                 std::string_view text, T& value) {
  // Words match byte for byte, so "UTF-8" is refused; on a miss `value` is left untouched.
  for (size_t i = 0; i < N; ++i) {
    if (words[i] == text) {
      value = values[i];
      return true;
    }
  }
  return false;
}

}  // namespace

// None gives no bytes, so records run together. The return after the switch answers a value
// outside the four enumerators.
std::string_view LineEndBytes(LineEnd lineEnd) {
  switch (lineEnd) {
    case LineEnd::CrLf:
      return "\r\n";
    case LineEnd::Lf:
      return "\n";
    case LineEnd::Cr:
      return "\r";
    case LineEnd::None:
      return "";
  }
  return "\r\n";
}

std::span<const OptionSpec> OptionSpecs() {
  return kOptions;
}

std::string OptionValueText(const OutputOptions& options, std::string_view key) {
  if (key == "seed") return std::to_string(options.seed);
  if (key == "encoding") return WordOf(kEncodingWords, kEncodings, options.encoding);
  if (key == "line_end") return WordOf(kLineEndWords, kLineEnds, options.lineEnd);
  if (key == "header") return options.header ? "1" : "0";
  if (key == "quoting") return WordOf(kQuotingWords, kQuotings, options.quoting);
  // No fixed moment gives the empty text, which SetOptionValue reads back as clearing the moment.
  if (key == "now") return options.now ? MomentText(*options.now) : std::string();
  return {};
}

std::string OptionValuesText(std::string_view key) {
  for (const OptionSpec& spec : kOptions) {
    if (spec.key != key) continue;
    // "now" is tested before the words check because, like seed, it has no words and would
    // otherwise be described as an integer range.
    if (key == "now") return "「YYYY-MM-DD HH:MM:SS」の形の実在する日時（空欄は現在の日時）";
    if (spec.words.empty()) return "0〜18446744073709551615の整数";
    std::string words;
    // For encoding this builds cp932、utf-8、utf-8-bom、euc-jpのいずれか.
    for (std::string_view word : spec.words) {
      if (!words.empty()) words += "、";
      words += word;
    }
    return words + "のいずれか";
  }
  return {};
}

bool SetOptionValue(OutputOptions& options, std::string_view key, std::string_view text) {
  if (key == "seed") {
    // Digits only: no sign, no blanks, nothing after.
    uint64_t seed = 0;
    // from_chars reports a value above 18446744073709551615 as out of range and stops at the first
    // non-digit, which the end check catches, so "12x" is refused.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || text[0] == '+' || error != std::errc() ||
        end != text.data() + text.size()) {
      return false;
    }
    options.seed = seed;
    return true;
  }
  if (key == "encoding") return SetFromWord(kEncodingWords, kEncodings, text, options.encoding);
  if (key == "line_end") return SetFromWord(kLineEndWords, kLineEnds, text, options.lineEnd);
  if (key == "quoting") return SetFromWord(kQuotingWords, kQuotings, text, options.quoting);
  if (key == "now") {
    // Years 0001 to 9999, no second 60: what every date and time item can show.
    if (text.empty()) {
      // Empty text means no fixed moment, so a run reads the clock when it starts.
      options.now.reset();
      return true;
    }
    const std::optional<int64_t> seconds = ReadDateTime(text);
    if (!seconds) return false;
    options.now = seconds;
    return true;
  }
  if (key == "header") {
    // Only the exact texts "0" and "1" pass; " 1" or "true" is refused.
    if (text != "0" && text != "1") return false;
    options.header = text == "1";
    return true;
  }
  // An unknown key changes nothing.
  return false;
}

}  // namespace rowsmith
