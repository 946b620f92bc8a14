#pragma once
// The seventeen kinds of item value, their names and the constant tables they
// take their text from. Every text here is code page 932 bytes.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace rowsmith {

enum DataType : int32_t {
  DT_SERIAL = 1,
  DT_SERIAL_FIXED = 2,
  DT_PHONE = 3,
  DT_POSTAL = 4,
  DT_DATE1 = 5,
  DT_DATE2 = 6,
  DT_TIME1 = 7,
  DT_TIME2 = 8,
  DT_DATETIME1 = 9,
  DT_DATETIME2 = 10,
  DT_STRING = 11,
  DT_HIRAGANA = 12,
  DT_KATAKANA = 13,
  DT_HALF_KANA = 14,
  DT_FULL_ALNUM = 15,
  DT_HALF_ALNUM = 16,
  DT_PREFECTURE = 17,
};

inline constexpr int32_t kDataTypeCount = 17;
inline constexpr bool IsDataType(int64_t code) {
  return code >= 1 && code <= kDataTypeCount;
}

// Entry i is 10 to the power i; serial numbers wrap at PowersOfTen[nDataLen].
inline constexpr std::array<int32_t, 10> PowersOfTen = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// The type box texts in code order (entry code - 1).
std::span<const std::string> TypeBoxNames();
// The titles of the item list's seven columns.
std::span<const std::string> ItemColumnNames();

std::span<const std::string> HiraganaRows();
std::span<const std::string> KatakanaRows();
std::span<const std::string> HalfKanaRows();
std::span<const std::string> FullAlnumRows();
std::span<const std::string> HalfAlnumRows();
std::span<const std::string> PrefectureNames();

// The type box text of a code 1..17; empty for any other value.
std::string_view TypeBoxText(int32_t code);
// The name an item records: the box text, except for codes 15 and 16.
std::string_view StoredTypeName(int32_t code);
// The code of a type box text, compared byte for byte.
std::optional<int32_t> CodeOfTypeBoxText(std::string_view text);
// The row table of codes 12..17; empty for every other code.
std::span<const std::string> RowTable(int32_t code);

}  // namespace rowsmith
