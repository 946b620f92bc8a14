#pragma once
// The value of one item for one record, appended bare (no quotes, no separator)
// to the record being built.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/block_buffer.h"
#include "model/item_table.h"
#include "platform/clock.h"
#include "types/date_time_texts.h"
#include "types/group_draws.h"
#include "types/item_writer.h"
#include "types/record_digits.h"
#include "types/value_writer.h"

namespace rowsmith {

// The writers of a table's items for one record builder, with what they share:
// the builder's clock texts, record digits and group draws.
class FieldValueGenerator {
 public:
  // Texts up to this long are copied as this many bytes at once, whatever
  // their length: the bytes past the text are overwritten by what follows.
  static constexpr size_t kCopyBytes = ValueWriter::kSlack;

  // `items` must outlive the generator and stay unchanged while it is used.
  // `clock` is the builder's; `values` is the run's.
  FieldValueGenerator(const ItemTable& items, const Clock& clock, const ValueContext& values = {});

  // Appends the value of item `itemIndex` (0 <= itemIndex < items.Count()) for
  // record `recordNo` (1-based). A type code outside the catalogue appends nothing.
  void AppendFieldValue(uint64_t recordNo, int32_t itemIndex, BlockBuffer& out);

  // The bytes WriteFieldValue may touch for item `itemIndex`: its longest value
  // and kCopyBytes more.
  size_t RoomFor(int32_t itemIndex) const { return items_[Index(itemIndex)].room; }

  // The most bytes a value of item `itemIndex` takes: its width when it has
  // one, else a bound on its longest value (that of its writer, with the
  // character an injection may widen).
  size_t LongestValue(int32_t itemIndex) const {
    const Prepared& item = items_[Index(itemIndex)];
    return item.parts.width > 0 ? item.parts.width : item.room - kCopyBytes;
  }

  // Writes the value at `at`, which has RoomFor(itemIndex) bytes, and returns
  // its end. For records built in one piece of known size.
  char* WriteFieldValue(uint64_t recordNo, int32_t itemIndex, char* at) {
    return items_[Index(itemIndex)].parts.writer->Write(recordNo, at);
  }

  // WriteFieldValue of one item, found once: for a builder that writes the
  // same items at every record, one call of the item's writer per value.
  class ItemWriter {
   public:
    char* Write(uint64_t recordNo, char* at) const { return value_->Write(recordNo, at); }
    // A writer of NullableWriterOf: whether the record's value is a blank that
    // the line writes as NULL, in which case Write is not to be called.
    bool MayBeNull() const { return null_.hundredths > 0; }
    bool IsNull(uint64_t recordNo) const { return null_.In(recordNo); }

   private:
    friend class FieldValueGenerator;
    ValueWriter* value_ = nullptr;
    RecordChance null_;
  };
  // Valid as long as the generator.
  ItemWriter WriterOf(int32_t itemIndex);
  // For a CSV line with quotes, which writes an item's blanks as NULL
  // (`blank_as=null`) by leaving its quotes out: the blanks are told apart by
  // IsNull, and Write writes the value of every other record. For any other
  // item the same as WriterOf.
  ItemWriter NullableWriterOf(int32_t itemIndex);

 private:
  struct Prepared {
    ItemWriterParts parts;
    size_t room = kCopyBytes;
  };

  static size_t Index(int32_t itemIndex) { return static_cast<size_t>(itemIndex); }

  // Before the writers that use them; apart, so that they stay where the
  // writers were given them.
  std::unique_ptr<DateTimeTexts> dates_;
  std::unique_ptr<RecordDigitsAt> recordDigits_;
  std::unique_ptr<GroupDraws> groups_;
  std::vector<Prepared> items_;  // one per item of the table
  std::string longValue_;        // a value longer than a piece of the block, made here
};

}  // namespace rowsmith
