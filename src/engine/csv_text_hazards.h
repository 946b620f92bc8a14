#pragma once
// Item texts that a CSV file written with quoting as-is cannot hold: a reader
// ends a quoted value at its first double quote, and splits a bare value at a
// comma (and a double quote there is no part of any value). Quoting as RFC
// 4180 has it writes the same texts so that they read back.
#include <cstdint>
#include <optional>
#include <vector>

#include "model/item_def.h"
#include "model/output_options.h"
#include "model/record_formats.h"
#include "model/setup.h"

namespace rowsmith {

enum class CsvTextPlace {
  Value,       // the 文字列 item's string, a choice of 選択肢
  ColumnName,  // the name in the header line
};

struct CsvTextHazard {
  int32_t itemNo = 0;
  CsvTextPlace place = CsvTextPlace::Value;
  char character = '"';  // '"' or ','

  bool operator==(const CsvTextHazard&) const = default;
};

// The first text of `item` that breaks a line of a `format` file written with
// `options`: its values, then its column name when a header line is written.
// Nullopt for a file that is not CSV with items, for RFC 4180 quoting, and for
// an item whose texts all read back.
std::optional<CsvTextHazard> CsvHazardOf(const ItemDef& item, const RecordFormat& format,
                                         const OutputOptions& options);

// Those of the items that `setup`'s records write, `columns` positions of
// them, in column order.
std::vector<CsvTextHazard> CsvHazardsOf(const Setup& setup, int64_t columns);

}  // namespace rowsmith
