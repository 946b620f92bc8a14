#pragma once
// The parameters many types share: the keys every type takes, and those of
// groups, `unique` and problem characters; the typed values of them all, read
// once when an item is prepared.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/item_params.h"
#include "model/param_spec.h"
#include "model/problem_characters.h"

namespace rowsmith {

inline constexpr int64_t kMaxInt64 = INT64_MAX;
inline constexpr int64_t kMinInt64 = INT64_MIN;

// Keys every type takes.
inline constexpr std::string_view kBlankKey = "blank";
inline constexpr std::string_view kBlankAsKey = "blank_as";
inline constexpr std::string_view kNameKey = "name";
inline constexpr std::string_view kUniqueKey = "unique";
inline constexpr std::string_view kWidthKey = "width";
inline constexpr std::string_view kAlignKey = "align";
inline constexpr std::string_view kPadKey = "pad";
// Person and address items: which person or address of the record.
inline constexpr std::string_view kGroupKey = "group";
// A character of a value replaced by a problem character, with this chance.
inline constexpr std::string_view kInjectKey = "inject";
inline constexpr std::string_view kInjectSetKey = "inject_set";

// The parameter tables are laid out by hand, one key to a line.
// clang-format off

inline constexpr ParamSpec kBlank{kBlankKey, ParamKind::Percent, "空欄の割合（%）", "0", 0, 0, {},
                                  "each record's value is empty with this probability"};
// How a CSV line writes a blank: an empty string in quotes, or an empty field
// without quotes, which PostgreSQL's COPY loads as NULL. Text keeps spaces.
inline constexpr std::array<std::string_view, 2> kBlankForms{"empty", "null"};
inline constexpr ParamSpec kBlankAs{kBlankAsKey, ParamKind::Word, "空欄の書き方", "empty", 0, 0,
                                    kBlankForms,
                                    "quoted CSV: empty writes \"\", null an empty field without "
                                    "quotes, which COPY loads as NULL"};
inline constexpr ParamSpec kName{kNameKey, ParamKind::Text, "列名", "", 0, 127, {},
                                 "the column's name in a header row"};
inline constexpr ParamSpec kUnique{kUniqueKey, ParamKind::Flag, "重複させない", "0", 0, 1, {},
                                   "1: no value repeats within the run"};

inline constexpr std::array<std::string_view, 2> kAlignWords{"left", "right"};
inline constexpr std::array<std::string_view, 2> kPadWords{"space", "zero"};

// Fixed-width text: a value is padded to its width or cut at a character.
inline constexpr ParamSpec kWidth{kWidthKey, ParamKind::Integer, "バイト幅（固定長テキスト）", "", 1,
                                  4000, {},
                                  "text with items only: the value padded or cut to this many bytes"};
inline constexpr ParamSpec kAlign{kAlignKey, ParamKind::Word, "寄せ", "", 0, 0, kAlignWords,
                                  "with width; default right for numbers, left for text"};
inline constexpr ParamSpec kPad{kPadKey, ParamKind::Word, "埋め文字", "", 0, 0, kPadWords,
                                "with width; default zero for numbers (after the sign), space for "
                                "text"};

inline constexpr std::array kCommonParams{kBlank, kBlankAs, kName, kWidth, kAlign, kPad};

inline constexpr std::array<std::string_view, 8> kProblemSetWords{
    "5c", "halfkana", "nec", "ibm", "jis2004", "nonbmp", "wave", "mixed"};

// Text values may have a character replaced by a problem character.
inline constexpr ParamSpec kInject{kInjectKey, ParamKind::Percent, "問題文字を混ぜる割合（%）", "0",
                                   0, 0, {},
                                   "a character of the value replaced by one of inject_set"};
inline constexpr ParamSpec kInjectSet{kInjectSetKey, ParamKind::Word, "混ぜる問題文字", "mixed", 0,
                                      0, kProblemSetWords, "as set of 問題文字"};

// People and addresses.
inline constexpr ParamSpec kGroup{kGroupKey, ParamKind::Integer, "グループ（同じ番号は同じ人・住所）",
                                  "1", 1, 9, {},
                                  "items of one group in a record name the same person or "
                                  "address"};
inline constexpr ParamSpec kHyphen{"hyphen", ParamKind::Flag, "ハイフンを入れる", "1", 0, 1, {},
                                   "0: the digits alone"};

inline constexpr std::array<std::string_view, 2> kDateLayouts{"YYYY/MM/DD", "YYYYMMDD"};
inline constexpr std::array<std::string_view, 2> kLengthUnits{"char", "byte"};
// clang-format on

// A type's own keys followed by those every type takes.
template <size_t N>
constexpr std::array<ParamSpec, N + kCommonParams.size()> WithCommon(
    const std::array<ParamSpec, N>& own) {
  std::array<ParamSpec, N + kCommonParams.size()> all{};
  for (size_t i = 0; i < N; ++i) all[i] = own[i];
  for (size_t i = 0; i < kCommonParams.size(); ++i) all[N + i] = kCommonParams[i];
  return all;
}

// Names and addresses that may take a problem character.
inline constexpr auto kGroupTextParams = WithCommon(std::array{kGroup, kInject, kInjectSet});
inline constexpr auto kHyphenParams = WithCommon(std::array{kHyphen, kGroup});

// The shared keys of an item, as its writers read them. A key its type does
// not take reads as its default.
struct CommonParamValues {
  int32_t blankHundredths = 0;
  bool blankAsNull = false;         // blank_as=null
  std::optional<std::string> name;  // unescaped; nullopt when none is given
  std::optional<int64_t> width;
  std::optional<bool> alignRight;  // nullopt: the type's default
  std::optional<bool> zeroPad;     // nullopt: the type's default
  int32_t injectHundredths = 0;
  ProblemSet injectSet = ProblemSet::Mixed;
  int64_t group = 1;
  bool unique = false;

  static CommonParamValues Of(const ParamList& params);
};

}  // namespace rowsmith
