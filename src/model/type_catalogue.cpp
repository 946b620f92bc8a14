#include "model/type_catalogue.h"

#include <array>

namespace rowsmith {
namespace {

constexpr int64_t kMaxInt64 = INT64_MAX;
constexpr int64_t kMinInt64 = INT64_MIN;

// The parameter tables are laid out by hand, one key to a line.
// clang-format off

// Keys every type takes, after its own.
constexpr ParamSpec kBlank{kBlankKey, ParamKind::Percent, "空欄の割合（%）", "0", 0, 0, {},
                           "each record's value is empty with this probability"};
constexpr ParamSpec kName{kNameKey, ParamKind::Text, "列名", "", 0, 127, {},
                          "the column's name in a header row"};
constexpr ParamSpec kUnique{kUniqueKey, ParamKind::Flag, "重複させない", "0", 0, 1, {},
                            "1: no value repeats within the run"};

constexpr std::array<std::string_view, 2> kAlignWords{"left", "right"};
constexpr std::array<std::string_view, 2> kPadWords{"space", "zero"};

// Fixed-width text: a value is padded to its width or cut at a character.
constexpr ParamSpec kWidth{kWidthKey, ParamKind::Integer, "バイト幅（固定長テキスト）", "", 1, 4000, {},
                           "text with items only: the value padded or cut to this many bytes"};
constexpr ParamSpec kAlign{kAlignKey, ParamKind::Word, "寄せ", "", 0, 0, kAlignWords,
                           "with width; default right for numbers, left for text"};
constexpr ParamSpec kPad{kPadKey, ParamKind::Word, "埋め文字", "", 0, 0, kPadWords,
                         "with width; default zero for numbers (after the sign), space for text"};

constexpr std::array kCommonParams{kBlank, kName, kWidth, kAlign, kPad};

// A type's own keys followed by those every type takes.
template <size_t N>
constexpr std::array<ParamSpec, N + kCommonParams.size()> WithCommon(
    const std::array<ParamSpec, N>& own) {
  std::array<ParamSpec, N + kCommonParams.size()> all{};
  for (size_t i = 0; i < N; ++i) all[i] = own[i];
  for (size_t i = 0; i < kCommonParams.size(); ++i) all[N + i] = kCommonParams[i];
  return all;
}

constexpr std::array<std::string_view, 2> kDateLayouts{"YYYY/MM/DD", "YYYYMMDD"};
constexpr std::array<std::string_view, 2> kDateTimeLayouts{"YYYY/MM/DD HH:MM:SS", "YYYYMMDDHHMMSS"};
constexpr std::array<std::string_view, 8> kCharClasses{
    "hiragana", "katakana", "halfkana", "kanji", "alnum", "digits", "upper", "lower"};
constexpr std::array<std::string_view, 2> kLengthUnits{"char", "byte"};

constexpr auto kIntegerParams = WithCommon(std::array{
    ParamSpec{"min", ParamKind::Integer, "最小値", "1", kMinInt64, kMaxInt64},
    ParamSpec{"max", ParamKind::Integer, "最大値", "100000", kMinInt64, kMaxInt64},
    ParamSpec{"digits", ParamKind::Integer, "桁数（0埋め、0は埋めない）", "0", 0, 19},
    kUnique});

constexpr auto kDecimalParams = WithCommon(std::array{
    ParamSpec{"min", ParamKind::Decimal, "最小値", "0", 0, 0, {}, "at most scale decimals"},
    ParamSpec{"max", ParamKind::Decimal, "最大値", "1000", 0, 0, {}, "at most scale decimals"},
    ParamSpec{"scale", ParamKind::Integer, "小数点以下の桁数", "2", 0, 9}});

constexpr auto kDateRangeParams = WithCommon(std::array{
    ParamSpec{"from", ParamKind::Date, "開始日", "2000-01-01"},
    ParamSpec{"to", ParamKind::Date, "終了日", "2030-12-31"},
    ParamSpec{"layout", ParamKind::Word, "書式", "YYYY/MM/DD", 0, 0, kDateLayouts},
    kUnique});

constexpr auto kDateTimeRangeParams = WithCommon(std::array{
    ParamSpec{"from", ParamKind::DateTime, "開始日時", "2000-01-01 00:00:00"},
    ParamSpec{"to", ParamKind::DateTime, "終了日時", "2030-12-31 23:59:59"},
    ParamSpec{"layout", ParamKind::Word, "書式", "YYYY/MM/DD HH:MM:SS", 0, 0, kDateTimeLayouts},
    kUnique});

constexpr auto kChoiceParams = WithCommon(std::array{
    ParamSpec{"choices", ParamKind::List, "選択肢（|区切り）", "", 0, 0, {},
              "required; values separated by |, \\| is a | inside a value"},
    ParamSpec{"weights", ParamKind::IntegerList, "重み（|区切り）", "", 0, 1000000000, {},
              "one weight per choice; default all equal"}});

constexpr std::array<std::string_view, 8> kProblemSetWords{
    "5c", "halfkana", "nec", "ibm", "jis2004", "nonbmp", "wave", "mixed"};

// Text values may have a character replaced by a problem character.
constexpr ParamSpec kInject{kInjectKey, ParamKind::Percent, "問題文字を混ぜる割合（%）", "0", 0, 0, {},
                            "a character of the value replaced by one of inject_set"};
constexpr ParamSpec kInjectSet{kInjectSetKey, ParamKind::Word, "混ぜる問題文字", "mixed", 0, 0,
                               kProblemSetWords, "as set of 問題文字"};

constexpr auto kRandomStringParams = WithCommon(std::array{
    ParamSpec{"chars", ParamKind::WordList, "文字の種類", "alnum", 0, 0, kCharClasses,
              "one or more, separated by |"},
    ParamSpec{"min", ParamKind::Integer, "最小の長さ", "1", 0, 1000},
    ParamSpec{"max", ParamKind::Integer, "最大の長さ", "10", 0, 1000},
    ParamSpec{"unit", ParamKind::Word, "長さの単位", "char", 0, 0, kLengthUnits,
              "byte: never splits a double-byte character"},
    kInject, kInjectSet});

constexpr auto kProblemCharParams = WithCommon(std::array{
    ParamSpec{"set", ParamKind::Word, "文字の集合", "mixed", 0, 0, kProblemSetWords,
              "jis2004 and nonbmp: UTF-8 only; mixed: a set drawn, then a character"},
    ParamSpec{"min", ParamKind::Integer, "最小の長さ", "1", 0, 1000},
    ParamSpec{"max", ParamKind::Integer, "最大の長さ", "10", 0, 1000},
    ParamSpec{"unit", ParamKind::Word, "長さの単位", "char", 0, 0, kLengthUnits,
              "byte: bytes of the output encoding, never splitting a character"},
    ParamSpec{"boundary", ParamKind::Flag, "境界の長さ（min、max、max-1、max+1の順）", "0", 0, 1, {},
              "1: lengths exactly min, max, max-1 and max+1 in turn"}});

constexpr std::array kTypes{
    TypeInfo{1, "連番", kCommonParams, "serial number (data length, initial value, increment)"},
    TypeInfo{2, "連番(固定長)", kCommonParams, "serial number zero-padded to the data length"},
    TypeInfo{3, "電話番号", kCommonParams, "03-NNNN-NNNN from the record number"},
    TypeInfo{4, "郵便番号", kCommonParams, "NNN-NNNN from the record number"},
    TypeInfo{5, "日付1(YYYY/MM/DD)", kCommonParams, "the current date"},
    TypeInfo{6, "日付2(YYYYMMDD)", kCommonParams, "the current date"},
    TypeInfo{7, "時間1(HH:MM:SS)", kCommonParams, "the current time"},
    TypeInfo{8, "時間2(HHMMSS)", kCommonParams, "the current time"},
    TypeInfo{9, "日時1(YYYY/MM/DD HH:MM:SS)", kCommonParams, "the current date and time"},
    TypeInfo{10, "日時2(YYYYMMDDHHMMSS)", kCommonParams, "the current date and time"},
    TypeInfo{11, "文字列", kCommonParams, "the item's string (up to 100 bytes)"},
    TypeInfo{12, "ひらがな", kCommonParams, "a row of hiragana"},
    TypeInfo{13, "全角カナ", kCommonParams, "a row of katakana"},
    TypeInfo{14, "半角カナ", kCommonParams, "a row of half-width katakana"},
    TypeInfo{15, "全角英数", kCommonParams, "a row of full-width letters or digits"},
    TypeInfo{16, "半角英数", kCommonParams, "a row of letters or digits"},
    TypeInfo{17, "都道府県", kCommonParams, "a prefecture name in turn"},
    TypeInfo{DT_INTEGER, "整数", kIntegerParams, "a random integer between min and max"},
    TypeInfo{DT_DECIMAL, "小数", kDecimalParams, "a random decimal between min and max"},
    TypeInfo{DT_DATE_RANGE, "日付（範囲）", kDateRangeParams, "a random date between from and to"},
    TypeInfo{DT_DATETIME_RANGE, "日時（範囲）", kDateTimeRangeParams,
             "a random date and time between from and to"},
    TypeInfo{DT_CHOICE, "選択肢", kChoiceParams, "one of the choices, by weight"},
    TypeInfo{DT_RANDOM_STRING, "ランダム文字列", kRandomStringParams,
             "random characters of a kind, of a length between min and max"},
    TypeInfo{DT_PROBLEM_CHARS, "問題文字", kProblemCharParams,
             "characters that break Japanese systems (0x5C second bytes, half-width kana, "
             "NEC and IBM rows, JIS X 0213, beyond the BMP, wave dashes)"},
};
// clang-format on

}  // namespace

std::span<const ParamSpec> CommonParams() {
  return kCommonParams;
}

bool IsCommonParam(std::string_view key) {
  for (const ParamSpec& spec : kCommonParams) {
    if (spec.key == key) return true;
  }
  return false;
}

bool IsNumberType(int32_t code) {
  return code == 1 || code == 2 || code == DT_INTEGER || code == DT_DECIMAL;
}

std::span<const TypeInfo> TypeCatalogue() {
  return kTypes;
}

const TypeInfo* FindType(int32_t code) {
  for (const TypeInfo& type : kTypes) {
    if (type.code == code) return &type;
  }
  return nullptr;
}

const ParamSpec* FindParam(int32_t code, std::string_view key) {
  const TypeInfo* type = FindType(code);
  if (!type) return nullptr;
  for (const ParamSpec& spec : type->params) {
    if (spec.key == key) return &spec;
  }
  return nullptr;
}

}  // namespace rowsmith
