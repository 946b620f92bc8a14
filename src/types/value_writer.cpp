/*
 * Builds the context a run's writers share, turns code page 932 texts into the output encoding
 * with CSV escaping, and supplies the default ValueOf. The remaining functions pass each question
 * about an item on to its catalogue row, answering nullptr or nullopt when there is no row or the
 * row lacks that function.
 */
#include "types/value_writer.h"

#include "platform/cp932.h"
#include "types/day_texts.h"
#include "types/type_catalogue.h"

namespace rowsmith {

ValueContext MakeValueContext(const OutputOptions& options, const Clock& clock, bool tabled) {
  ValueContext context{options, clock.NowSeconds(), &clock};
  context.dayTexts = std::make_shared<DayTextTables>(tabled);
  return context;
}

std::optional<std::string> ValueContext::Text(std::string_view cp932) const {
  // Code page 932 is what the texts are: they go out as they are.
  std::optional<std::string> encoded =
      options.encoding == Encoding::Cp932 ? std::string(cp932) : FromCp932(cp932, options.encoding);
  if (encoded && csvEscape != CsvEscape::None) *encoded = EscapeForCsv(*encoded, csvEscape);
  return encoded;
}

std::string ValueContext::Literal(std::string_view utf8) const {
  // A literal the encoding cannot hold comes out as an empty string.
  return Text(Cp932Literal(utf8)).value_or(std::string());
}

std::string EscapeForCsv(std::string_view encoded, CsvEscape escape) {
  // Every output encoding keeps ASCII bytes for ASCII only: a quote or comma
  // byte is never part of another character.
  const bool quote =
      escape == CsvEscape::Bare && encoded.find_first_of(",\"\r\n") != std::string_view::npos;
  // None returns the text as it is, and so does Bare when the text has none of the four special
  // bytes. InQuotes always doubles quotes; Bare quotes the text and doubles quotes, so `a"b`
  // becomes `"a""b"`.
  if (escape == CsvEscape::None || (escape == CsvEscape::Bare && !quote)) {
    return std::string(encoded);
  }
  std::string escaped;
  // Room for the two surrounding quotes; each doubled quote grows the string past this.
  escaped.reserve(encoded.size() + 2);
  if (quote) escaped += '"';
  for (char c : encoded) {
    if (c == '"') escaped += '"';
    escaped += c;
  }
  if (quote) escaped += '"';
  return escaped;
}

TypedValue ValueWriter::ValueOf(uint64_t record) {
  // Write needs room for Longest() plus kSlack bytes; the string is then cut back to the end Write
  // returns.
  std::string bytes(Longest() + kSlack, '\0');
  bytes.resize(static_cast<size_t>(Write(record, bytes.data()) - bytes.data()));
  return TypedValue{TypedValue::Kind::Text, 0, 0, std::move(bytes)};
}

namespace {

// The row that writes `item`, looked up once when the item is prepared.
const TypeRow* RowOf(const ItemDef& item) {
  // An inert item never gets a row, so every function below answers nullptr or nullopt for it.
  return item.inertType ? nullptr : FindType(item.nTypeNo);
}

}  // namespace

std::unique_ptr<ValueWriter> MakeValueWriter(const ItemDef& item, const ValueContext& context) {
  const TypeRow* row = RowOf(item);
  return row && row->makeWriter ? row->makeWriter(item, context) : nullptr;
}

std::optional<ParamProblem> CheckValues(const ItemDef& item, const ValueContext& context) {
  const TypeRow* row = RowOf(item);
  return row && row->checkValues ? row->checkValues(item, context) : std::nullopt;
}

std::optional<size_t> LongestNumber(const ItemDef& item) {
  const TypeRow* row = RowOf(item);
  if (!row || !row->longestNumber) return std::nullopt;
  return row->longestNumber(item);
}

std::optional<uint64_t> UniqueValueCount(const ItemDef& item) {
  const TypeRow* row = RowOf(item);
  return row && row->uniqueCount ? row->uniqueCount(item.params) : std::nullopt;
}

}  // namespace rowsmith
