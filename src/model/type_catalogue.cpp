#include "model/type_catalogue.h"

#include <array>

namespace rowsmith {
namespace {

constexpr int64_t kMaxInt64 = INT64_MAX;
constexpr int64_t kMinInt64 = INT64_MIN;

// Keys every type takes, after its own.
constexpr ParamSpec kBlank{kBlankKey,
                           ParamKind::Percent,
                           "空欄の割合（%）",
                           "0",
                           0,
                           0,
                           {},
                           "each record's value is empty with this probability"};
constexpr ParamSpec kName{
    kNameKey, ParamKind::Text, "列名", "", 0, 127, {}, "the column's name in a header row"};
constexpr ParamSpec kUnique{kUniqueKey,
                            ParamKind::Flag,
                            "重複させない",
                            "0",
                            0,
                            1,
                            {},
                            "1: no value repeats within the run"};

constexpr std::array kCommonParams{kBlank, kName};

constexpr std::array<std::string_view, 2> kDateLayouts{"YYYY/MM/DD", "YYYYMMDD"};
constexpr std::array<std::string_view, 2> kDateTimeLayouts{"YYYY/MM/DD HH:MM:SS", "YYYYMMDDHHMMSS"};
constexpr std::array<std::string_view, 8> kCharClasses{"hiragana", "katakana", "halfkana", "kanji",
                                                       "alnum",    "digits",   "upper",    "lower"};
constexpr std::array<std::string_view, 2> kLengthUnits{"char", "byte"};

constexpr std::array kIntegerParams{
    ParamSpec{"min", ParamKind::Integer, "最小値", "1", kMinInt64, kMaxInt64},
    ParamSpec{"max", ParamKind::Integer, "最大値", "100000", kMinInt64, kMaxInt64},
    ParamSpec{"digits", ParamKind::Integer, "桁数（0埋め、0は埋めない）", "0", 0, 19},
    kUnique,
    kBlank,
    kName};

constexpr std::array kDecimalParams{
    ParamSpec{"min", ParamKind::Decimal, "最小値", "0", 0, 0, {}, "a decimal such as -1000.5"},
    ParamSpec{"max", ParamKind::Decimal, "最大値", "1000", 0, 0, {}, "a decimal such as 1000.25"},
    ParamSpec{"scale", ParamKind::Integer, "小数点以下の桁数", "2", 0, 9}, kBlank, kName};

constexpr std::array kDateRangeParams{
    ParamSpec{"from", ParamKind::Date, "開始日", "2000-01-01", 0, 0, {}, "YYYY-MM-DD"},
    ParamSpec{"to", ParamKind::Date, "終了日", "2030-12-31", 0, 0, {}, "YYYY-MM-DD"},
    ParamSpec{"layout", ParamKind::Word, "書式", "YYYY/MM/DD", 0, 0, kDateLayouts},
    kUnique,
    kBlank,
    kName};

constexpr std::array kDateTimeRangeParams{
    ParamSpec{"from",
              ParamKind::DateTime,
              "開始日時",
              "2000-01-01 00:00:00",
              0,
              0,
              {},
              "YYYY-MM-DD HH:MM:SS"},
    ParamSpec{"to",
              ParamKind::DateTime,
              "終了日時",
              "2030-12-31 23:59:59",
              0,
              0,
              {},
              "YYYY-MM-DD HH:MM:SS"},
    ParamSpec{"layout", ParamKind::Word, "書式", "YYYY/MM/DD HH:MM:SS", 0, 0, kDateTimeLayouts},
    kUnique,
    kBlank,
    kName};

constexpr std::array kChoiceParams{ParamSpec{"choices",
                                             ParamKind::List,
                                             "選択肢（|区切り）",
                                             "",
                                             0,
                                             0,
                                             {},
                                             "values separated by |; \\| is a | inside a value"},
                                   ParamSpec{"weights",
                                             ParamKind::IntegerList,
                                             "重み（|区切り）",
                                             "",
                                             0,
                                             1000000000,
                                             {},
                                             "one weight per choice; default all equal"},
                                   kBlank, kName};

constexpr std::array kRandomStringParams{
    ParamSpec{"chars", ParamKind::WordList, "文字の種類", "alnum", 0, 0, kCharClasses,
              "one or more, separated by |"},
    ParamSpec{"min", ParamKind::Integer, "最小の長さ", "1", 0, 1000},
    ParamSpec{"max", ParamKind::Integer, "最大の長さ", "10", 0, 1000},
    ParamSpec{"unit", ParamKind::Word, "長さの単位", "char", 0, 0, kLengthUnits,
              "byte: never splits a double-byte character"},
    kBlank,
    kName};

// clang-format off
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
};
// clang-format on

}  // namespace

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
