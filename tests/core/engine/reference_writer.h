#pragma once
// The files the writers must produce, made the plain way: one record at a time,
// every cell and value formatted from scratch. The writers are checked against it.
#include <cinttypes>
#include <cstdio>
#include <string>

#include "engine_test_util.h"
#include "model/data_type.h"

namespace rowsmith::testing {

inline std::string Printf(const char* format, auto... values) {
  char text[64];
  int n = std::snprintf(text, sizeof text, format, values...);
  return std::string(text, static_cast<size_t>(n));
}

// Every kind of item, numbers above and below the columns, a repeated number
// and a long text: the table the writers are checked with.
inline ItemTable MixedItems() {
  return Table({Item(1, DT_SERIAL, 8, 1, 1), Item(3, DT_PHONE), Item(4, DT_POSTAL),
                Item(5, DT_PREFECTURE), Item(6, DT_HIRAGANA), Item(7, DT_DATE1),
                Item(9, DT_SERIAL_FIXED, 3, 990, 7), Item(9, DT_PHONE), Item(10, DT_FULL_ALNUM),
                Item(12, DT_STRING, 0, 0, 0, std::string(127, 's')), Item(13, DT_DATETIME2),
                Item(10001, DT_HALF_KANA), Item(20000, DT_KATAKANA), Item(40000, DT_POSTAL),
                Item(0, DT_PHONE)});
}

// Values at the fixed clock of the tests; serial parameters must be non-negative.
inline std::string ReferenceValue(const ItemDef& item, uint64_t r) {
  switch (item.nTypeNo) {
    case DT_SERIAL:
    case DT_SERIAL_FIXED: {
      uint64_t sum = uint64_t(item.nInitValue) + uint64_t(item.nIncrement) * (r - 1);
      uint64_t v = sum % uint64_t(PowersOfTen[item.nDataLen]);
      int width = item.nTypeNo == DT_SERIAL_FIXED ? item.nDataLen : 0;
      return Printf("%0*" PRIu64, width, v);
    }
    case DT_PHONE:
      return Printf("03-%04" PRIu64 "-%04" PRIu64, (r / 10000) % 10000, r % 10000);
    case DT_POSTAL:
      return Printf("%03" PRIu64 "-%04" PRIu64, (r / 10000) % 1000, r % 10000);
    case DT_DATE1:
      return "2024/03/05";
    case DT_DATE2:
      return "20240305";
    case DT_TIME1:
      return "07:08:09";
    case DT_TIME2:
      return "070809";
    case DT_DATETIME1:
      return "2024/03/05 07:08:09";
    case DT_DATETIME2:
      return "20240305070809";
    case DT_STRING:
      return item.szText;
    default: {
      auto rows = RowTable(item.nTypeNo);
      return rows.empty() ? std::string() : rows[r % rows.size()];
    }
  }
}

inline std::string ReferenceCell(int64_t r, int64_t c, bool quoted) {
  return Printf(quoted ? "\"%08" PRId64 ".%04" PRId64 "\"," : "%08" PRId64 ".%04" PRId64 ",",
                r % 100000000, c % 100000000);
}

inline std::string ReferenceFile(int genType, int64_t records, int64_t columns,
                                 const ItemTable& items = {}) {
  static const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  uint32_t x = 1;
  std::string file;
  for (int64_t r = 1; r <= records; ++r) {
    std::string line;
    for (int64_t c = 1; c <= columns; ++c) {
      int32_t index = items.FindByItemNo(c);
      switch (genType) {
        case 1:
          line += ReferenceCell(r, c, true);
          break;
        case 2:
        case 3: {
          bool quoted = genType == 2;
          if (index < 0) {
            line += ReferenceCell(r, c, quoted);
          } else {
            std::string q = quoted ? "\"" : "";
            line += q + ReferenceValue(items.At(index), r) + q + ",";
          }
          break;
        }
        case 4:
          line += '0';
          break;
        case 5:
          line += ' ';
          break;
        case 6:
          x = x * 214013u + 2531011u;
          line += kAlphabet[((x >> 16) & 0x7FFF) % 62];
          break;
        case 7:
          if (index >= 0) line += ReferenceValue(items.At(index), r);
          break;
      }
    }
    if (genType <= 3) line.pop_back();  // the last comma becomes the line end
    file += line + "\r\n";
  }
  return file;
}

}  // namespace rowsmith::testing
