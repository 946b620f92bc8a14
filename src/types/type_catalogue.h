#pragma once
// Every data type an item can have: the one table of rows that the item
// dialog, the settings file, rowsmith-batch --list-types, the man page and the
// run read. Codes 1..17 are the original types (data_type.h holds their
// tables); the types after them take their settings from parameters only.
// Each family of types keeps its rows in its own file; this joins them.
// Texts here are UTF-8.
//
// Codes 44..46 are kept for related tables and 47..51 for rules between
// items: no row may take them.
#include <cstdint>
#include <span>
#include <string_view>

#include "model/param_spec.h"
#include "types/common_params.h"
#include "types/type_row.h"

namespace rowsmith {

using TypeInfo = TypeRow;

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

// Codes kept for types to come; the catalogue refuses a row with one.
inline constexpr int32_t kFirstReservedCode = 44;
inline constexpr int32_t kLastReservedCode = 51;

// Every type, in code order; codes 1..17 first.
std::span<const TypeRow> TypeCatalogue();
// The keys every type takes, after its own, in the order they are saved.
std::span<const ParamSpec> CommonParams();
bool IsCommonParam(std::string_view key);

// The type of `code`, found in constant time; nullptr when the catalogue has none.
const TypeRow* FindType(int32_t code);
// How type `code` takes `key`; nullptr when that type takes no such key.
const ParamSpec* FindParam(int32_t code, std::string_view key);
// The lowest code above zero that no type has: what an older program meets in
// a newer file.
int32_t FirstCodeWithoutType();

inline constexpr bool IsNewDataType(int64_t code) {
  return code >= kFirstNewDataType;
}

// Types whose values are numbers: padded on the left with zeros after the
// sign by default, and refused when their longest value passes their width.
bool IsNumberType(int32_t code);

}  // namespace rowsmith
