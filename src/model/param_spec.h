#pragma once
// How a parameter is written and read: its key, its kind, its default and
// range. The parameter tables live with the types that take them.
#include <array>
#include <cstddef>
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

// The parameter `key` of `table`, found while compiling: naming a key that the
// table lacks does not compile, so no read falls back to a silent zero.
template <size_t N>
consteval const ParamSpec& ParamIn(const std::array<ParamSpec, N>& table, std::string_view key) {
  for (const ParamSpec& param : table) {
    if (param.key == key) return param;
  }
  throw "the table has no such key";
}

}  // namespace rowsmith
