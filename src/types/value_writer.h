#pragma once
// The writer of one item's values for a run: prepared once (parameters read, tables looked up,
// texts in the output encoding), then one call per value that writes at a position.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/item_def.h"
#include "model/output_options.h"
#include "platform/clock.h"
#include "platform/encoding.h"
#include "types/draws.h"
#include "types/param_check.h"
#include "types/typed_value.h"

namespace rowsmith {

class DateTimeTexts;
class DayTextTables;
class GroupDraws;
class RecordDigitsAt;

// How a text is written into a CSV line whose quoting follows RFC 4180.
enum class CsvEscape {
  None,      // as it is (not CSV, or quoting as-is)
  InQuotes,  // inside quotes: a quote is doubled
  Bare,      // without quotes: a text with a comma, quote, CR or LF is quoted
};

// What every value writer of a run shares.
struct ValueContext {
  OutputOptions options;  // the seed, the encoding and the quoting of the run
  // The run's moment (seconds), read once when the run starts or fixed by
  // --now, and the clock that converts it to local time: ages and birth
  // dates are counted at it.
  int64_t runMoment = 0;
  const Clock* clock = nullptr;
  CsvEscape csvEscape = CsvEscape::None;  // set by the CSV record builder
  // Text with items: a value with a `width` is padded or cut to it.
  bool fixedWidths = false;
  // The person and address draws that the writers of one record builder
  // share; FieldValueGenerator gives each builder its own.
  GroupDraws* groups = nullptr;
  // The date and time texts of the builder's clock and the digits of its
  // record, which the clock's and the record's types share in the same way.
  DateTimeTexts* clockTexts = nullptr;
  RecordDigitsAt* recordDigits = nullptr;
  // The run's day tables, shared by every builder and thread.
  std::shared_ptr<DayTextTables> dayTexts;

  uint64_t KeyOf(StreamKind kind, int64_t number) const {
    return StreamKey(options.seed, kind, number);
  }
  // A code page 932 text as the run writes it: in the output encoding and
  // escaped for the CSV line. Nullopt when the encoding cannot hold it (the
  // run's checks refuse such a text before anything is written).
  std::optional<std::string> Text(std::string_view cp932) const;
  // A built-in UTF-8 text of Japanese and ASCII characters (which every
  // output encoding holds) as the run writes it.
  std::string Literal(std::string_view utf8) const;
};

// `encoded` (ASCII-compatible) escaped as `escape` says.
std::string EscapeForCsv(std::string_view encoded, CsvEscape escape);

class ValueWriter {
 public:
  // Writers may store this many bytes past their value, which what follows
  // overwrites: copies of fixed size are cheaper than exact ones.
  static constexpr size_t kSlack = 32;

  virtual ~ValueWriter() = default;
  // The longest value in bytes.
  virtual size_t Longest() const = 0;
  // Writes the value of record `record` (1-based) at `at`, which has room for
  // Longest() + kSlack bytes, and returns its end.
  virtual char* Write(uint64_t record, char* at) = 0;
  // The value of record `record` as a value. A writer of texts is read
  // through its bytes: made with a context whose csvEscape is None, those are
  // the text itself; writers of numbers, dates and times say what they wrote.
  virtual TypedValue ValueOf(uint64_t record);
  // Whether the writer places `inject`'s problem characters itself, where
  // replacing a character of its value would break its bounds.
  virtual bool InjectsItself() const { return false; }
};

// The context of a run of this set-up, its moment read from `clock` now, with
// tables of its own for its builders to share; without `tabled` (a preview of
// a few records) no day table is made.
ValueContext MakeValueContext(const OutputOptions& options, const Clock& clock, bool tabled = true);

// What the item's row (see type_row.h) answers, asked once per item when a
// run is prepared, never per value.

// The writer of the values of an item whose parameters passed CheckItemParams,
// before its blank, inject and width (MakeItemWriter adds those); nullptr
// when its row has none.
std::unique_ptr<ValueWriter> MakeValueWriter(const ItemDef& item, const ValueContext& context);

// The most bytes a value of a number type (IsNumberType) can have, from its
// parameters; nullopt for other types.
std::optional<size_t> LongestNumber(const ItemDef& item);

// What a run checks of an item's values that only their writer knows (the
// lengths in bytes its characters can make, birth dates in the calendar at the
// run's moment); nullopt when nothing is wrong or the type has no such check.
std::optional<ParamProblem> CheckValues(const ItemDef& item, const ValueContext& context);

// How many different values the item can write when its `unique` is set;
// 0 stands for 2^64. Nullopt when the item has no `unique` set.
std::optional<uint64_t> UniqueValueCount(const ItemDef& item);

}  // namespace rowsmith
