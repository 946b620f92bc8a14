/*
 * Picks a record builder through the format's writer, and fits a run's value settings to one line
 * of a format.
 */
#include "engine/record_builder.h"

#include "engine/format_writers.h"

namespace rowsmith {

std::unique_ptr<RecordBuilder> MakeRecordBuilder(const RecordShape& shape) {
  return WriterOf(shape.format).makeBuilder(shape);
}

ValueContext LineValues(const RecordFormat& format, ValueContext values) {
  // Escaping is chosen only under RFC 4180 quoting; otherwise csvEscape stays as passed in.
  if (format.csv && values.options.quoting == Quoting::Rfc4180) {
    values.csvEscape = format.quoted ? CsvEscape::InQuotes : CsvEscape::Bare;
  }
  values.fixedWidths = format.fixedWidths;
  return values;
}

}  // namespace rowsmith
