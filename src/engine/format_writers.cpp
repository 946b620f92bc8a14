/*
 * Maps each record format to its row: a builder factory, an optional whole-file writer and a
 * threading rule. A compile-time check requires every format in kRecordFormats to match exactly
 * one row by id, with the two tables the same size. WriterOf's lookup therefore finds a row for
 * any listed format.
 */
#include "engine/format_writers.h"

#include <array>

#include "engine/constant_lines.h"

namespace rowsmith {

// The builders the rows name, each in the file of its kind of record.
std::unique_ptr<RecordBuilder> MakeCsvRecordBuilder(const RecordShape& shape);
std::unique_ptr<RecordBuilder> MakeFillRecordBuilder(const RecordShape& shape, char fill);
std::unique_ptr<RecordBuilder> MakeRandomTextRecordBuilder(const RecordShape& shape);
std::unique_ptr<RecordBuilder> MakeItemTextRecordBuilder(const RecordShape& shape);

namespace {

// The fixed-text rows bind their fill character, '0' or ' ', into both a builder lambda and a
// WriteConstantLines writer, and never thread. The other rows have no direct writer.
constexpr auto kWriters = std::to_array<FormatWriter>({
    {"csv_easy", MakeCsvRecordBuilder, nullptr, Threading::UpToLimit},
    {"csv_quoted", MakeCsvRecordBuilder, nullptr, Threading::UpToLimit},
    {"csv_bare", MakeCsvRecordBuilder, nullptr, Threading::UpToLimit},
    {"text_zero", [](const RecordShape& shape) { return MakeFillRecordBuilder(shape, '0'); },
     [](WriterContext& context) { return WriteConstantLines(context, '0'); }, Threading::Never},
    {"text_space", [](const RecordShape& shape) { return MakeFillRecordBuilder(shape, ' '); },
     [](WriterContext& context) { return WriteConstantLines(context, ' '); }, Threading::Never},
    {"text_random", MakeRandomTextRecordBuilder, nullptr, Threading::UpToLimit},
    {"text_items", MakeItemTextRecordBuilder, nullptr, Threading::Always},
});

constexpr bool EveryFormatHasOneWriter() {
  for (const RecordFormat& format : kRecordFormats) {
    int writers = 0;
    for (const FormatWriter& writer : kWriters) writers += writer.id == format.id ? 1 : 0;
    if (writers != 1) return false;
  }
  // Since each format has exactly one row, equal sizes also rule out extra rows whose id matches
  // no format.
  return kWriters.size() == kRecordFormats.size();
}
static_assert(EveryFormatHasOneWriter(), "each record format needs exactly one writer row");

}  // namespace

const FormatWriter& WriterOf(const RecordFormat& format) {
  for (const FormatWriter& writer : kWriters) {
    if (writer.id == format.id) return writer;
  }
  return kWriters.front();  // unreachable: every format has its row
}

}  // namespace rowsmith
