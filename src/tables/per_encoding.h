#pragma once
// One table per encoding and process, made on first use: the code page 932 table from the
// embedded data, the others by converting its texts. Function-local statics make the first
// use thread-safe; every thread then shares the same read-only table.
#include "platform/encoding.h"

namespace rowsmith::tables {

template <typename Table, Encoding kEncoding>
const Table& TableIn(Table (*load)()) {
  if constexpr (kEncoding == Encoding::Cp932) {
    static const Table table = load();
    return table;
  } else {
    static const Table table = TableIn<Table, Encoding::Cp932>(load).Converted(kEncoding);
    return table;
  }
}

// UTF-8 with a byte-order mark shares the UTF-8 table: the mark belongs to the file.
template <typename Table>
const Table& TableIn(Encoding encoding, Table (*load)()) {
  switch (encoding) {
    case Encoding::Cp932:
      break;
    case Encoding::Utf8:
    case Encoding::Utf8Bom:
      return TableIn<Table, Encoding::Utf8>(load);
    case Encoding::EucJpMs:
      return TableIn<Table, Encoding::EucJpMs>(load);
  }
  return TableIn<Table, Encoding::Cp932>(load);
}

}  // namespace rowsmith::tables
