#pragma once
// The value of one item for one record, appended bare (no quotes, no separator)
// to the record being built.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/block_buffer.h"
#include "engine/date_time_texts.h"
#include "types/decimal_digits.h"
#include "types/character_pool.h"
#include "types/group_draws.h"
#include "types/value_writer.h"
#include "model/item_table.h"
#include "platform/clock.h"

namespace rowsmith {

// Serial numbers wrap at 10^length. Lengths outside 0..9 (only a settings file
// can bring them) are taken as the nearest of 0 and 9, so a value never has more
// than nine digits. Negative initial values or increments wrap the same way, to
// a value in 0 .. 10^length - 1: counting down from 2 at length 1 gives 2, 1, 0,
// 9, 8. No value is ever printed with a sign or as a huge unsigned number.
int32_t EffectiveSerialLength(int32_t dataLen);
uint64_t SerialValue(int32_t dataLen, int32_t initValue, int32_t increment, uint64_t recordNo);

class FieldValueGenerator {
  struct Prepared;  // what an item needs at every value
  // Writes one kind of value; chosen once per item, so that a value costs one
  // call and no look at its type.
  using Writer = char* (*)(FieldValueGenerator&, Prepared&, uint64_t recordNo, char* at);

 public:
  // Texts up to this long are copied as this many bytes at once, whatever
  // their length: the bytes past the text are overwritten by what follows.
  static constexpr size_t kCopyBytes = 32;

  // `items` must outlive the generator and stay unchanged while it is used.
  // `values` serves the types after the seventeen and the blanks of all.
  FieldValueGenerator(const ItemTable& items, const Clock& clock, const ValueContext& values = {});

  // Appends the value of item `itemIndex` (0 <= itemIndex < items.Count()) for
  // record `recordNo` (1-based). A type code outside the catalogue appends nothing.
  void AppendFieldValue(uint64_t recordNo, int32_t itemIndex, BlockBuffer& out);

  // The bytes WriteFieldValue may touch for item `itemIndex`: its longest value
  // and kCopyBytes more.
  size_t RoomFor(int32_t itemIndex) const { return prepared_[Index(itemIndex)].room; }

  // The most bytes a value of item `itemIndex` takes: its width when it has
  // one, else a bound on its longest value (that of its writer, with the
  // character an injection may widen).
  size_t LongestValue(int32_t itemIndex) const {
    const Prepared& item = prepared_[Index(itemIndex)];
    return item.fixedWidth > 0 ? item.fixedWidth : item.room - kCopyBytes;
  }

  // Writes the value at `at`, which has RoomFor(itemIndex) bytes, and returns
  // its end. For records built in one piece of known size.
  char* WriteFieldValue(uint64_t recordNo, int32_t itemIndex, char* at) {
    Prepared& item = prepared_[Index(itemIndex)];
    return item.write(*this, item, recordNo, at);
  }

  // WriteFieldValue of one item, found once: for a builder that writes the same items at
  // every record. A value writer of the types after the seventeen without blank, inject or
  // width is called straight.
  class ItemWriter {
   public:
    char* Write(uint64_t recordNo, char* at) const {
      return value_ ? value_->Write(recordNo, at) : write_(*values_, *item_, recordNo, at);
    }
    // A writer of NullableWriterOf: whether the record's value is a blank that
    // the line writes as NULL, in which case Write is not to be called.
    bool MayBeNull() const { return nullHundredths_ > 0; }
    bool IsNull(uint64_t recordNo) const {
      return Draws(nullKey_, recordNo).Chance(nullHundredths_);
    }

   private:
    friend class FieldValueGenerator;
    FieldValueGenerator* values_ = nullptr;
    Prepared* item_ = nullptr;
    Writer write_ = nullptr;
    ValueWriter* value_ = nullptr;
    uint64_t nullKey_ = 0;
    int32_t nullHundredths_ = 0;
  };
  // Valid as long as the generator.
  ItemWriter WriterOf(int32_t itemIndex);
  // For a CSV line with quotes, which writes an item's blanks as NULL
  // (`blank_as=null`) by leaving its quotes out: the blanks are told apart by
  // IsNull, and Write writes the value of every other record. For any other
  // item the same as WriterOf.
  ItemWriter NullableWriterOf(int32_t itemIndex);

 private:
  // What an item needs at every value, looked up once per run.
  struct Prepared {
    int32_t typeNo = 0;
    Writer write = &WriteNothing;
    // The types after the seventeen.
    std::unique_ptr<ValueWriter> value;
    // With `blank`: the writer of the value when it is not blank, and the
    // chance of a blank in hundredths of a percent.
    Writer unlessBlank = &WriteNothing;
    int32_t blankHundredths = 0;
    uint64_t blankKey = 0;
    bool blankAsNull = false;  // blank_as=null: a CSV line with quotes leaves them out
    // With `inject`: the writer of the value before a character may be
    // replaced, the chance and the characters it may be replaced by.
    Writer uninjected = &WriteNothing;
    int32_t injectHundredths = 0;
    uint64_t injectKey = 0;
    std::vector<CharacterPool> injectPools;
    // With a width (text with items): the writer of the value as it comes,
    // and how it is padded or cut to `fixedWidth` bytes.
    Writer unpadded = &WriteNothing;
    size_t fixedWidth = 0;
    bool alignRight = false;
    char padding = ' ';
    Encoding encoding = Encoding::Cp932;
    // DT_STRING (one text) and codes 12 to 17 (a row per record): the texts
    // in `texts_`, each followed by kCopyBytes of padding.
    std::vector<size_t> textAt;
    std::vector<size_t> textSize;
    size_t room = kCopyBytes;
    // Serial numbers: value = (start + step * (recordNo - 1)) mod modulus.
    uint64_t modulus = 1;
    uint64_t start = 0;
    uint64_t step = 0;
    int width = 1;  // digits printed at least
    uint64_t lastRecord = 0;
    uint64_t lastValue = 0;
    // lastValue as ten digits, of which the last `shown` are printed: the
    // first two, then the last eight as one word.
    char highDigits[2] = {'0', '0'};
    uint64_t lowDigits = EightDigitWord(0);
    int shown = 1;
  };

  static size_t Index(int32_t itemIndex) { return static_cast<size_t>(itemIndex); }
  Prepared Prepare(const ItemDef& item, const ValueContext& values);
  static char* WriteSerial(FieldValueGenerator&, Prepared& item, uint64_t recordNo, char* at);
  static char* WritePhone(FieldValueGenerator& self, Prepared&, uint64_t recordNo, char* at);
  static char* WritePostal(FieldValueGenerator& self, Prepared&, uint64_t recordNo, char* at);
  static char* WriteDateTime(FieldValueGenerator& self, Prepared& item, uint64_t, char* at);
  // DT_STRING, and the rows of kana, alphanumerics and prefectures taken in turn.
  template <uint64_t kRows>
  static char* WriteRow(FieldValueGenerator& self, Prepared& item, uint64_t recordNo, char* at);
  static char* WriteNothing(FieldValueGenerator&, Prepared&, uint64_t, char* at) { return at; }
  static char* WriteValue(FieldValueGenerator&, Prepared& item, uint64_t recordNo, char* at) {
    return item.value->Write(recordNo, at);
  }
  static char* WriteUnlessBlank(FieldValueGenerator& self, Prepared& item, uint64_t recordNo,
                                char* at);
  static char* WriteFixedWidth(FieldValueGenerator& self, Prepared& item, uint64_t recordNo,
                               char* at);
  static char* WriteInjected(FieldValueGenerator& self, Prepared& item, uint64_t recordNo,
                             char* at);
  static void PrepareWidth(const ItemDef& item, const ValueContext& values, Prepared& prepared);
  // The last eight digits of `recordNo`, which phone numbers and postal codes show.
  const char* RecordDigitsOf(uint64_t recordNo);

  DateTimeTexts dates_;
  std::unique_ptr<GroupDraws> groups_;  // before the writers that use it
  RecordDigits recordDigits_;
  uint64_t digitsRecord_ = 0;       // the record recordDigits_ holds
  std::string texts_;               // every item's texts, padded
  std::vector<Prepared> prepared_;  // one per item of the table
  std::string longValue_;           // a value longer than a piece of the block, made here
  std::vector<std::string_view> injectChars_;  // the characters of a value to inject into
};

}  // namespace rowsmith
