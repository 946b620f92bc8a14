#pragma once
// Every data type an item can have, with the parameters each takes: the one
// table that the item dialog, the settings file, rowsmith-batch --list-types
// and the man page read. Codes 1..17 are the original types (data_type.h
// holds their tables); the types after them take their settings from
// parameters only. Texts here are UTF-8.
#include <cstdint>
#include <span>
#include <string_view>

namespace rowsmith {

enum class ParamKind {
  Integer,      // signed 64-bit, within [low, high]
  Decimal,      // a decimal text such as -1000.5
  Date,         // YYYY-MM-DD
  DateTime,     // YYYY-MM-DD HH:MM:SS
  Percent,      // 0 to 100, up to two digits after the point
  Flag,         // 0 or 1
  Word,         // one of `words`
  WordList,     // one or more of `words`, separated by "|"
  Text,         // any text without a line break, up to `high` bytes
  List,         // texts separated by "|"
  IntegerList,  // integers from `low` to `high`, separated by "|"
};

struct ParamSpec {
  std::string_view key;  // ASCII
  ParamKind kind;
  std::string_view label;         // the item dialog's label (Japanese)
  std::string_view defaultValue;  // the value when the key is absent ("" = none)
  int64_t low = 0;                // Integer, IntegerList: the range; Text: unused
  int64_t high = 0;               // Integer, IntegerList: the range; Text: most bytes
  std::span<const std::string_view> words = {};  // Word, WordList
  std::string_view help = {};                    // what --list-types says besides the range
};

struct TypeInfo {
  int32_t code;
  std::string_view name;              // the type box text and the stored type name
  std::span<const ParamSpec> params;  // every key it takes, in the order they are saved
  std::string_view summary;           // one line for --list-types and the man page
};

// The codes after the original seventeen.
enum NewDataType : int32_t {
  DT_INTEGER = 18,
  DT_DECIMAL = 19,
  DT_DATE_RANGE = 20,
  DT_DATETIME_RANGE = 21,
  DT_CHOICE = 22,
  DT_RANDOM_STRING = 23,
  // People: every item of a group (key `group`) names the same person.
  DT_FULL_NAME = 24,
  DT_NAME_HIRAGANA = 25,
  DT_NAME_KATAKANA = 26,
  DT_NAME_HALF_KANA = 27,
  DT_NAME_ROMAJI = 28,
  DT_FAMILY_NAME = 29,
  DT_GIVEN_NAME = 30,
  DT_GENDER = 31,
  DT_BIRTH_DATE = 32,
  DT_AGE = 33,
  DT_MAIL_ADDRESS = 34,
  // Addresses: every item of a group names the same postal-code row.
  DT_REAL_POSTAL_CODE = 35,
  DT_ADDRESS_PREFECTURE = 36,
  DT_CITY = 37,
  DT_TOWN = 38,
  DT_ADDRESS = 39,
  DT_ADDRESS_KANA = 40,
  DT_LANDLINE = 41,  // of the address's prefecture: an address item
  DT_MOBILE = 42,    // a person item
  DT_PROBLEM_CHARS = 43,
};

// The first code after the original seventeen.
inline constexpr int32_t kFirstNewDataType = DT_INTEGER;

// Every type, in code order; codes 1..17 first.
std::span<const TypeInfo> TypeCatalogue();
// The keys every type takes, after its own, in the order they are saved.
std::span<const ParamSpec> CommonParams();
bool IsCommonParam(std::string_view key);

// The type of `code`; nullptr when the catalogue has none.
const TypeInfo* FindType(int32_t code);
// How type `code` takes `key`; nullptr when that type takes no such key.
const ParamSpec* FindParam(int32_t code, std::string_view key);

inline constexpr bool IsNewDataType(int64_t code) {
  return code >= kFirstNewDataType;
}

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

// The types whose items share a person, and those that share an address, by group.
inline constexpr bool IsPersonType(int64_t code) {
  return (code >= DT_FULL_NAME && code <= DT_MAIL_ADDRESS) || code == DT_MOBILE;
}
inline constexpr bool IsAddressType(int64_t code) {
  return code >= DT_REAL_POSTAL_CODE && code <= DT_LANDLINE;
}
// A character of a value replaced by a problem character, with this chance.
inline constexpr std::string_view kInjectKey = "inject";
inline constexpr std::string_view kInjectSetKey = "inject_set";

// Types whose values are numbers: padded on the left with zeros after the
// sign by default, and refused when their longest value passes their width.
bool IsNumberType(int32_t code);

}  // namespace rowsmith
