#include "engine/field_value.h"

namespace rowsmith {

FieldValueGenerator::FieldValueGenerator(const ItemTable& items, const Clock& clock,
                                         const ValueContext& values)
    : dates_(std::make_unique<DateTimeTexts>(clock)),
      recordDigits_(std::make_unique<RecordDigitsAt>()),
      groups_(std::make_unique<GroupDraws>(values)) {
  ValueContext shared = values;
  shared.clockTexts = dates_.get();
  shared.recordDigits = recordDigits_.get();
  shared.groups = groups_.get();
  items_.reserve(static_cast<size_t>(items.Count()));
  for (int32_t i = 0; i < items.Count(); ++i) {
    Prepared prepared{MakeItemWriter(items.At(i), shared)};
    prepared.room = prepared.parts.writer->Longest() + kCopyBytes;
    items_.push_back(std::move(prepared));
  }
}

FieldValueGenerator::ItemWriter FieldValueGenerator::WriterOf(int32_t itemIndex) {
  ItemWriter writer;
  writer.value_ = items_[Index(itemIndex)].parts.writer.get();
  return writer;
}

FieldValueGenerator::ItemWriter FieldValueGenerator::NullableWriterOf(int32_t itemIndex) {
  const ItemWriterParts& parts = items_[Index(itemIndex)].parts;
  if (!parts.unlessNull) return WriterOf(itemIndex);
  ItemWriter writer;
  writer.value_ = parts.unlessNull;
  writer.null_ = parts.nullBlank;
  return writer;
}

void FieldValueGenerator::AppendFieldValue(uint64_t recordNo, int32_t itemIndex, BlockBuffer& out) {
  const size_t room = items_[Index(itemIndex)].room;
  if (room <= BlockBuffer::kMaxPiece) {
    out.AdvanceTo(WriteFieldValue(recordNo, itemIndex, out.Room(room)));
  } else {
    longValue_.resize(room);
    char* start = longValue_.data();
    out.Append(start, static_cast<size_t>(WriteFieldValue(recordNo, itemIndex, start) - start));
  }
}

}  // namespace rowsmith
