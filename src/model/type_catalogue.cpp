/*
 * Describes every data type an item can have, in constant tables built at compile time: its code,
 * caption, parameters and a one-line summary. Each type's parameter list holds its own specs
 * followed by the six common ones, so a scan by key meets the type's own key first. Several types
 * share one list. The functions are linear scans over these tables and return pointers and spans
 * into them, valid for the life of the program.
 */
#include "model/type_catalogue.h"

#include <array>

namespace rowsmith {
namespace {

// These serve as the bounds of integer min and max, so those keys accept the whole int64 range.
constexpr int64_t kMaxInt64 = INT64_MAX;
constexpr int64_t kMinInt64 = INT64_MIN;

// The parameter tables are laid out by hand, one key to a line.
// clang-format off

// Keys every type takes, after its own.
constexpr ParamSpec kBlank{kBlankKey, ParamKind::Percent, "空欄の割合（%）", "0", 0, 0, {},
                           "each record's value is empty with this probability"};
// How a CSV line writes a blank: an empty string in quotes, or an empty field
// without quotes, which PostgreSQL's COPY loads as NULL. Text keeps spaces.
constexpr std::array<std::string_view, 2> kBlankForms{"empty", "null"};
// Word specs put 0, 0 where Integer specs put bounds, then give their allowed words. The default
// "empty" is among kBlankForms.
constexpr ParamSpec kBlankAs{kBlankAsKey, ParamKind::Word, "空欄の書き方", "empty", 0, 0, kBlankForms,
                             "quoted CSV: empty writes \"\", null an empty field without quotes, "
                             "which COPY loads as NULL"};
constexpr ParamSpec kName{kNameKey, ParamKind::Text, "列名", "", 0, 127, {},
                          "the column's name in a header row"};
// Not a common key: only the types that list it take it, and mail addresses declare their own spec
// under the same key with different help text.
constexpr ParamSpec kUnique{kUniqueKey, ParamKind::Flag, "重複させない", "0", 0, 1, {},
                            "1: no value repeats within the run"};

constexpr std::array<std::string_view, 2> kAlignWords{"left", "right"};
constexpr std::array<std::string_view, 2> kPadWords{"space", "zero"};

// Fixed-width text: a value is padded to its width or cut at a character.
constexpr ParamSpec kWidth{kWidthKey, ParamKind::Integer, "バイト幅（固定長テキスト）", "", 1, 4000, {},
                           "text with items only: the value padded or cut to this many bytes"};
// Align and pad default to empty text rather than to one of their words; the help text states what
// happens when neither is given.
constexpr ParamSpec kAlign{kAlignKey, ParamKind::Word, "寄せ", "", 0, 0, kAlignWords,
                           "with width; default right for numbers, left for text"};
constexpr ParamSpec kPad{kPadKey, ParamKind::Word, "埋め文字", "", 0, 0, kPadWords,
                         "with width; default zero for numbers (after the sign), space for text"};

// This order is the order in which these keys follow each type's own, and it is the list
// CommonParams returns and IsCommonParam scans.
constexpr std::array kCommonParams{kBlank, kBlankAs, kName, kWidth, kAlign, kPad};

// A type's own keys followed by those every type takes.
template <size_t N>
constexpr std::array<ParamSpec, N + kCommonParams.size()> WithCommon(
    const std::array<ParamSpec, N>& own) {
  // Fills a value-initialised array in place, so the whole list is built at compile time.
  // kIntegerParams, for example, has 4 own keys and 6 common ones, 10 in all.
  std::array<ParamSpec, N + kCommonParams.size()> all{};
  for (size_t i = 0; i < N; ++i) all[i] = own[i];
  for (size_t i = 0; i < kCommonParams.size(); ++i) all[N + i] = kCommonParams[i];
  return all;
}

// These date layouts are shared by date ranges and birth dates.
constexpr std::array<std::string_view, 2> kDateLayouts{"YYYY/MM/DD", "YYYYMMDD"};
constexpr std::array<std::string_view, 2> kDateTimeLayouts{"YYYY/MM/DD HH:MM:SS", "YYYYMMDDHHMMSS"};
constexpr std::array<std::string_view, 8> kCharClasses{
    "hiragana", "katakana", "halfkana", "kanji", "alnum", "digits", "upper", "lower"};
// The units of min and max for random strings and problem characters.
constexpr std::array<std::string_view, 2> kLengthUnits{"char", "byte"};

// digits stops at 19, the number of digits in INT64_MAX.
constexpr auto kIntegerParams = WithCommon(std::array{
    ParamSpec{"min", ParamKind::Integer, "最小値", "1", kMinInt64, kMaxInt64},
    ParamSpec{"max", ParamKind::Integer, "最大値", "100000", kMinInt64, kMaxInt64},
    ParamSpec{"digits", ParamKind::Integer, "桁数（0埋め、0は埋めない）", "0", 0, 19},
    kUnique});

// Decimal specs carry 0, 0 as bounds. By the help text their texts have at most scale decimals,
// and ReadDecimal refuses more: with a scale of 2, "0.125" gives nullopt.
constexpr auto kDecimalParams = WithCommon(std::array{
    ParamSpec{"min", ParamKind::Decimal, "最小値", "0", 0, 0, {}, "at most scale decimals"},
    ParamSpec{"max", ParamKind::Decimal, "最大値", "1000", 0, 0, {}, "at most scale decimals"},
    ParamSpec{"scale", ParamKind::Integer, "小数点以下の桁数", "2", 0, 9}});

// Defaults are written YYYY-MM-DD, the only form ReadDate takes; layout chooses among the word
// forms, not the form of from and to.
constexpr auto kDateRangeParams = WithCommon(std::array{
    ParamSpec{"from", ParamKind::Date, "開始日", "2000-01-01"},
    ParamSpec{"to", ParamKind::Date, "終了日", "2030-12-31"},
    ParamSpec{"layout", ParamKind::Word, "書式", "YYYY/MM/DD", 0, 0, kDateLayouts},
    kUnique});

// Likewise, YYYY-MM-DD HH:MM:SS is the form ReadDateTime takes; the default to is the last second
// of 2030.
constexpr auto kDateTimeRangeParams = WithCommon(std::array{
    ParamSpec{"from", ParamKind::DateTime, "開始日時", "2000-01-01 00:00:00"},
    ParamSpec{"to", ParamKind::DateTime, "終了日時", "2030-12-31 23:59:59"},
    ParamSpec{"layout", ParamKind::Word, "書式", "YYYY/MM/DD HH:MM:SS", 0, 0, kDateTimeLayouts},
    kUnique});

// choices has an empty default and its help text marks it as required. weights carries the bounds
// 0 and 1000000000.
constexpr auto kChoiceParams = WithCommon(std::array{
    ParamSpec{"choices", ParamKind::List, "選択肢（|区切り）", "", 0, 0, {},
              "required; values separated by |, \\| is a | inside a value"},
    ParamSpec{"weights", ParamKind::IntegerList, "重み（|区切り）", "", 0, 1000000000, {},
              "one weight per choice; default all equal"}});

// These are the same keywords, in the same order, that ProblemSetKey gives for each ProblemSet.
constexpr std::array<std::string_view, 8> kProblemSetWords{
    "5c", "halfkana", "nec", "ibm", "jis2004", "nonbmp", "wave", "mixed"};

// Text values may have a character replaced by a problem character.
constexpr ParamSpec kInject{kInjectKey, ParamKind::Percent, "問題文字を混ぜる割合（%）", "0", 0, 0, {},
                            "a character of the value replaced by one of inject_set"};
// Defaults to mixed, the set that draws on all the others.
constexpr ParamSpec kInjectSet{kInjectSetKey, ParamKind::Word, "混ぜる問題文字", "mixed", 0, 0,
                               kProblemSetWords, "as set of 問題文字"};

// chars is a WordList: one or more of kCharClasses joined by |, with alnum alone by default. min
// and max share the bounds 0 to 1000.
constexpr auto kRandomStringParams = WithCommon(std::array{
    ParamSpec{"chars", ParamKind::WordList, "文字の種類", "alnum", 0, 0, kCharClasses,
              "one or more, separated by |"},
    ParamSpec{"min", ParamKind::Integer, "最小の長さ", "1", 0, 1000},
    ParamSpec{"max", ParamKind::Integer, "最大の長さ", "10", 0, 1000},
    ParamSpec{"unit", ParamKind::Word, "長さの単位", "char", 0, 0, kLengthUnits,
              "byte: never splits a double-byte character"},
    kInject, kInjectSet});

// Takes the same length keys as random strings, plus set and boundary; boundary is a Flag bounded
// 0 to 1.
constexpr auto kProblemCharParams = WithCommon(std::array{
    ParamSpec{"set", ParamKind::Word, "文字の集合", "mixed", 0, 0, kProblemSetWords,
              "jis2004 and nonbmp: UTF-8 only; mixed: a set drawn, then a character"},
    ParamSpec{"min", ParamKind::Integer, "最小の長さ", "1", 0, 1000},
    ParamSpec{"max", ParamKind::Integer, "最大の長さ", "10", 0, 1000},
    ParamSpec{"unit", ParamKind::Word, "長さの単位", "char", 0, 0, kLengthUnits,
              "byte: bytes of the output encoding, never splitting a character"},
    ParamSpec{"boundary", ParamKind::Flag, "境界の長さ（min、max、max-1、max+1の順）", "0", 0, 1, {},
              "1: lengths exactly min, max, max-1 and max+1 in turn"}});

// People and addresses.
constexpr ParamSpec kGroup{kGroupKey, ParamKind::Integer, "グループ（同じ番号は同じ人・住所）", "1", 1, 9,
                           {}, "items of one group in a record name the same person or address"};
// Shared by the real postal code, landline and mobile types through kHyphenParams; by the help
// text, the default 1 keeps the hyphens.
constexpr ParamSpec kHyphen{"hyphen", ParamKind::Flag, "ハイフンを入れる", "1", 0, 1, {},
                            "0: the digits alone"};
constexpr std::array<std::string_view, 3> kSeparators{"full", "half", "none"};
constexpr std::array<std::string_view, 2> kNameOrders{"given-family", "family-given"};
constexpr std::array<std::string_view, 2> kLetterCases{"as-is", "upper"};
constexpr std::array<std::string_view, 3> kGenderForms{"kanji", "digit", "letter"};
constexpr std::array<std::string_view, 6> kMailDomains{
    "example.com", "example.net", "example.org", "example.jp", "example.co.jp", "example.ne.jp"};
constexpr std::array<std::string_view, 2> kBlockForms{"kanji", "digits"};
constexpr std::array<std::string_view, 2> kKanaWidths{"full", "half"};

// A function rather than a constant, because full-width names and half-width kana names differ
// only in the default separator, "full" or "half".
constexpr ParamSpec NameSeparator(std::string_view defaultValue) {
  return ParamSpec{"sep", ParamKind::Word, "姓と名の区切り", defaultValue, 0, 0, kSeparators,
                   "full: a full-width space, half: a half-width space, none"};
}
// The age range of a group's birth dates and ages; items of one group must agree.
constexpr ParamSpec kMinAge{"min_age", ParamKind::Integer, "最小年齢", "18", 0, 120, {},
                            "at the run's moment; 生年月日 and 年齢 of one group must agree"};
// Birth dates and ages share these two specs, so both default to 18 and 80 and take 0 to 120.
constexpr ParamSpec kMaxAge{"max_age", ParamKind::Integer, "最大年齢", "80", 0, 120, {},
                            "at the run's moment; 生年月日 and 年齢 of one group must agree"};

// Names and addresses may take a problem character.
constexpr auto kGroupTextParams = WithCommon(std::array{kGroup, kInject, kInjectSet});
// One list serves kanji, hiragana and katakana names.
constexpr auto kFullWidthNameParams =
    WithCommon(std::array{NameSeparator("full"), kGroup, kInject, kInjectSet});
constexpr auto kHalfKanaNameParams =
    WithCommon(std::array{NameSeparator("half"), kGroup, kInject, kInjectSet});
// Romaji names take order and case instead of a separator.
constexpr auto kRomajiNameParams = WithCommon(std::array{
    ParamSpec{"order", ParamKind::Word, "順序", "given-family", 0, 0, kNameOrders,
              "given-family: Tarou Yamada"},
    ParamSpec{"case", ParamKind::Word, "大文字小文字", "as-is", 0, 0, kLetterCases,
              "as-is: as the name data spells it (Ichirou), upper: ICHIROU"},
    kGroup, kInject, kInjectSet});
constexpr auto kGenderParams = WithCommon(std::array{
    ParamSpec{"form", ParamKind::Word, "表記", "kanji", 0, 0, kGenderForms,
              "kanji: 男/女, digit: 1/2, letter: M/F"},
    kGroup});
// Birth dates choose their layout from the same words as date ranges.
constexpr auto kBirthDateParams = WithCommon(std::array{
    kMinAge, kMaxAge, ParamSpec{"layout", ParamKind::Word, "書式", "YYYY/MM/DD", 0, 0, kDateLayouts},
    kGroup});
constexpr auto kAgeParams = WithCommon(std::array{kMinAge, kMaxAge, kGroup});
// The default domains are all six entries of kMailDomains joined by |.
constexpr auto kMailParams = WithCommon(std::array{
    ParamSpec{"domains", ParamKind::WordList, "ドメイン",
              "example.com|example.net|example.org|example.jp|example.co.jp|example.ne.jp", 0, 0,
              kMailDomains, "domains reserved for examples, one drawn per address"},
    ParamSpec{kUniqueKey, ParamKind::Flag, "重複させない", "0", 0, 1, {},
              "1: a number made from the record number, so no address repeats"},
    kGroup});
constexpr auto kHyphenParams = WithCommon(std::array{kHyphen, kGroup});
// building is a percent, default 30, which its help text calls the share of addresses given a
// building and room.
constexpr auto kAddressParams = WithCommon(std::array{
    ParamSpec{"numbers", ParamKind::Word, "番地の表記", "kanji", 0, 0, kBlockForms,
              "kanji: １丁目２番３号, digits: 1-2-3"},
    ParamSpec{"building", ParamKind::Percent, "建物名の割合（%）", "30", 0, 0, {},
              "addresses with a building and room number"},
    kGroup, kInject, kInjectSet});
// kana chooses full-width or half-width katakana for the reading.
constexpr auto kAddressKanaParams = WithCommon(std::array{
    ParamSpec{"kana", ParamKind::Word, "カナ", "full", 0, 0, kKanaWidths,
              "full: full-width katakana, half: half-width as Japan Post gives it"},
    kGroup, kInject, kInjectSet});

// Codes 1 to 17 take only the common keys, and the rest use the DT_ constants with their own
// lists. TypeCatalogue returns the types in this order.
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
    TypeInfo{DT_FULL_NAME, "氏名", kFullWidthNameParams, "a person's name in kanji: 山田　太郎"},
    TypeInfo{DT_NAME_HIRAGANA, "氏名（ひらがな）", kFullWidthNameParams,
             "the reading of the name in hiragana: やまだ　たろう"},
    TypeInfo{DT_NAME_KATAKANA, "氏名（カタカナ）", kFullWidthNameParams,
             "the reading of the name in katakana: ヤマダ　タロウ"},
    TypeInfo{DT_NAME_HALF_KANA, "氏名（半角カナ）", kHalfKanaNameParams,
             "the reading of the name in half-width katakana: ﾔﾏﾀﾞ ﾀﾛｳ"},
    TypeInfo{DT_NAME_ROMAJI, "氏名（ローマ字）", kRomajiNameParams,
             "the name in romaji: Tarou Yamada"},
    TypeInfo{DT_FAMILY_NAME, "姓", kGroupTextParams, "the family name in kanji"},
    TypeInfo{DT_GIVEN_NAME, "名", kGroupTextParams, "the given name in kanji"},
    TypeInfo{DT_GENDER, "性別", kGenderParams, "the person's gender, half and half"},
    TypeInfo{DT_BIRTH_DATE, "生年月日", kBirthDateParams,
             "a birth date for an age between min_age and max_age"},
    TypeInfo{DT_AGE, "年齢", kAgeParams, "the age in completed years of the birth date"},
    TypeInfo{DT_MAIL_ADDRESS, "メールアドレス", kMailParams,
             "given.family[number]@domain from the romaji of the name"},
    TypeInfo{DT_REAL_POSTAL_CODE, "郵便番号（実在）", kHyphenParams,
             "a real postal code: 100-0001 (1000001 with hyphen=0)"},
    TypeInfo{DT_ADDRESS_PREFECTURE, "都道府県（住所）", kGroupTextParams,
             "the prefecture of the postal code"},
    TypeInfo{DT_CITY, "市区町村", kGroupTextParams, "the city, ward, town or village of the postal code"},
    TypeInfo{DT_TOWN, "町域", kGroupTextParams, "the town of the postal code (may be empty)"},
    TypeInfo{DT_ADDRESS, "住所", kAddressParams,
             "prefecture, city, town and block numbers, sometimes a building and room"},
    TypeInfo{DT_ADDRESS_KANA, "住所（カナ）", kAddressKanaParams,
             "the reading of prefecture, city and town"},
    TypeInfo{DT_LANDLINE, "電話番号（固定）", kHyphenParams,
             "a landline number whose area code belongs to the address's prefecture"},
    TypeInfo{DT_MOBILE, "携帯電話番号", kHyphenParams, "a mobile number: 090-1234-5678"},
    TypeInfo{DT_PROBLEM_CHARS, "問題文字", kProblemCharParams,
             "characters that break Japanese systems (0x5C second bytes, half-width kana, "
             "NEC and IBM rows, JIS X 0213, beyond the BMP, wave dashes)"},
};
// clang-format on

}  // namespace

// A span over the static list, which stays valid for the program's life.
std::span<const ParamSpec> CommonParams() {
  return kCommonParams;
}

// Compares keys exactly against the six common specs.
bool IsCommonParam(std::string_view key) {
  for (const ParamSpec& spec : kCommonParams) {
    if (spec.key == key) return true;
  }
  return false;
}

// Codes 1 and 2 are the serial-number types; the others named here are integer, decimal and age.
bool IsNumberType(int32_t code) {
  return code == 1 || code == 2 || code == DT_INTEGER || code == DT_DECIMAL || code == DT_AGE;
}

std::span<const TypeInfo> TypeCatalogue() {
  return kTypes;
}

// Returns the first type with this code, or nullptr when no type has it.
const TypeInfo* FindType(int32_t code) {
  for (const TypeInfo& type : kTypes) {
    if (type.code == code) return &type;
  }
  return nullptr;
}

// Gives nullptr both for an unknown code and for a key the type does not take. Because own keys
// come first, a type's own spec would win over a common one with the same key.
const ParamSpec* FindParam(int32_t code, std::string_view key) {
  const TypeInfo* type = FindType(code);
  if (!type) return nullptr;
  for (const ParamSpec& spec : type->params) {
    if (spec.key == key) return &spec;
  }
  return nullptr;
}

}  // namespace rowsmith
