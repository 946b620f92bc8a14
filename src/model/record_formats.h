#pragma once
// Every record format a run can write, one row each, with what the layers ask
// of it: CSV or text, items or not, quotes, widths, what comes before the
// first record, the extension and the captions the window and the messages
// give its counts. The engine keeps each format's builder in a row of its own
// beside this one (engine/format_writers.h), under the same id. Texts here are
// UTF-8.
#include <array>
#include <string_view>

#include "model/gen_type.h"
#include "model/setup.h"

namespace rowsmith {

struct RecordFormat {
  std::string_view id;  // names the engine's row of the format
  // The mode number of a settings file's line 5 that chooses it; 0: line 5
  // never does.
  int genType = 0;
  bool csv = false;     // cells separated by commas; otherwise text lines
  bool quoted = false;  // CSV cells between double quotes
  // The columns are the items of those numbers; otherwise records are filled
  // without them.
  bool writesItems = false;
  bool fixedWidths = false;  // an item's `width` pads or cuts its value
  // A line takes at least one byte for every column, whether an item fills it
  // or not.
  bool byteForEveryColumn = true;
  bool byteOrderMark = true;       // the encoding's mark first, where it has one
  bool headerLine = false;         // a line of column names first, when the options ask
  std::string_view extension;      // added to a file name without a known one
  std::string_view countCaption;   // the item count: 項目数, 文字数, アイテム数
  std::string_view numberCaption;  // an item's number: 項目番号, アイテム番号
};

inline constexpr auto kRecordFormats = std::to_array<RecordFormat>({
    {.id = "csv_easy",
     .genType = GEN_CSV_EASY,
     .csv = true,
     .quoted = true,
     .headerLine = true,
     .extension = ".csv",
     .countCaption = "項目数",
     .numberCaption = "項目番号"},
    {.id = "csv_quoted",
     .genType = GEN_CSV_QUOTED,
     .csv = true,
     .quoted = true,
     .writesItems = true,
     .headerLine = true,
     .extension = ".csv",
     .countCaption = "項目数",
     .numberCaption = "項目番号"},
    {.id = "csv_bare",
     .genType = GEN_CSV_BARE,
     .csv = true,
     .writesItems = true,
     .headerLine = true,
     .extension = ".csv",
     .countCaption = "項目数",
     .numberCaption = "項目番号"},
    {.id = "text_zero",
     .genType = GEN_TEXT_ZERO,
     .extension = ".txt",
     .countCaption = "文字数",
     .numberCaption = "項目番号"},
    {.id = "text_space",
     .genType = GEN_TEXT_SPACE,
     .extension = ".txt",
     .countCaption = "文字数",
     .numberCaption = "項目番号"},
    {.id = "text_random",
     .genType = GEN_TEXT_RANDOM,
     .extension = ".txt",
     .countCaption = "文字数",
     .numberCaption = "項目番号"},
    {.id = "text_items",
     .genType = GEN_TEXT_ITEMS,
     .writesItems = true,
     .fixedWidths = true,
     // Positions without an item take no room.
     .byteForEveryColumn = false,
     .extension = ".txt",
     .countCaption = "アイテム数",
     .numberCaption = "アイテム番号"},
});

// The format of mode number `genType` (line 5); nullptr for a number no
// format has.
constexpr const RecordFormat* FormatOfGenType(int genType) {
  for (const RecordFormat& format : kRecordFormats) {
    if (format.genType == genType && genType != 0) return &format;
  }
  return nullptr;
}

// The format `setup` writes, chosen by its mode number; nullptr when it has
// none.
const RecordFormat* FormatOf(const Setup& setup);

// The captions of the item count and of an item's number in mode `genType`;
// a mode that could not be read is named as the mode a set-up starts in.
std::string_view ItemCountCaption(int genType);
std::string_view ItemNumberCaption(int genType);

}  // namespace rowsmith
