/*
 * Prepares one writer per item at construction, then writes one item's value for one record on
 * demand. Prepare picks a base write function by type code and stacks wrappers on it in a fixed
 * order: injection, then blanking, then fixed width. The last wrapper added runs first and calls
 * the one beneath it through a saved pointer. The row texts of all items lie end to end in texts_,
 * each followed by kCopyBytes zero bytes. The serial and record-digit writers keep state between
 * calls: they take a cheap step when records come one after another, and recompute in full
 * otherwise.
 */
#include "engine/field_value.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "model/data_type.h"
#include "model/problem_characters.h"
#include "platform/encoding.h"
#include "types/decimal_digits.h"
#include "types/draws.h"
#include "types/families.h"
#include "types/type_catalogue.h"

namespace rowsmith {
namespace {

// C++ % keeps the sign of the dividend, so a negative remainder is shifted up by m; Reduce(-3, 10)
// gives -3, then 7. The modulus must be nonzero and fit in int64_t.
uint64_t Reduce(int64_t value, uint64_t modulus) {
  int64_t m = static_cast<int64_t>(modulus);
  int64_t r = value % m;
  return static_cast<uint64_t>(r < 0 ? r + m : r);
}

// Copies a text whose source can be read kCopyBytes far whatever its length:
// a copy of fixed size is one or two moves instead of a call.
char* CopyText(const char* text, size_t size, char* at) {
  // A text of up to kCopyBytes is copied as exactly kCopyBytes bytes, yet the result only advances
  // by size. The padding after the source and the caller's room past the value keep both sides in
  // bounds.
  if (size <= FieldValueGenerator::kCopyBytes) {
    std::memcpy(at, text, FieldValueGenerator::kCopyBytes);
  } else {
    std::memcpy(at, text, size);
  }
  return at + size;
}

// Date texts go through CopyText, which may read kCopyBytes from the start of each, so the date
// buffers must be at least that long.
static_assert(DateTimeTexts::kTextBytes >= FieldValueGenerator::kCopyBytes);

constexpr uint64_t kKanaRows = 16;
constexpr uint64_t kAlnumRows = 9;
constexpr uint64_t kPrefectures = 47;

// Gives the row count each fixed table must have, and 0 for types without rows; Prepare checks
// RowTable against it.
uint64_t RowCountOf(int32_t typeNo) {
  switch (typeNo) {
    case DT_HIRAGANA:
    case DT_KATAKANA:
    case DT_HALF_KANA:
      return kKanaRows;
    case DT_FULL_ALNUM:
    case DT_HALF_ALNUM:
      return kAlnumRows;
    case DT_PREFECTURE:
      return kPrefectures;
    default:
      return 0;
  }
}

}  // namespace

// Keeps the length a valid index into PowersOfTen: negative lengths clamp to 0 and oversized ones
// to the last entry.
int32_t EffectiveSerialLength(int32_t dataLen) {
  return std::clamp<int32_t>(dataLen, 0, static_cast<int32_t>(PowersOfTen.size()) - 1);
}

// Gives the serial value of record recordNo: initValue plus increment times (recordNo - 1),
// reduced by the modulus. For example, with dataLen 2 (modulus 100), init 95, increment 3 and
// record 3: steps is 2, and (95 + 3*2) % 100 = 1.
uint64_t SerialValue(int32_t dataLen, int32_t initValue, int32_t increment, uint64_t recordNo) {
  uint64_t modulus = static_cast<uint64_t>(PowersOfTen[EffectiveSerialLength(dataLen)]);
  // Reduced before multiplying: exact for any record number, no overflow.
  uint64_t steps = (recordNo - 1) % modulus;
  return (Reduce(initValue, modulus) + Reduce(increment, modulus) * steps) % modulus;
}

FieldValueGenerator::FieldValueGenerator(const ItemTable& items, const Clock& clock,
                                         const ValueContext& values)
    : dates_(clock), groups_(std::make_unique<GroupDraws>(values)) {
  // groups_ lives on the heap, so the pointer copied into each item's context keeps its target if
  // the generator moves. Every item is prepared in table order, so each index in prepared_ equals
  // its item index.
  ValueContext shared = values;
  shared.groups = groups_.get();
  prepared_.reserve(static_cast<size_t>(items.Count()));
  for (int32_t i = 0; i < items.Count(); ++i) prepared_.push_back(Prepare(items.At(i), shared));
}

FieldValueGenerator::Prepared FieldValueGenerator::Prepare(const ItemDef& item,
                                                           const ValueContext& values) {
  Prepared prepared;
  if (item.inertType) return prepared;  // a code an older file gave: nothing is written
  prepared.typeNo = item.nTypeNo;
  std::span<const std::string> rows = RowTable(item.nTypeNo);
  // WriteRow indexes by a compile-time row count, so a table whose size differs from RowCountOf
  // aborts at construction.
  if (rows.size() != RowCountOf(item.nTypeNo)) std::abort();  // tables are fixed
  const std::string_view text[] = {item.szText};
  std::vector<std::string_view> texts(rows.begin(), rows.end());
  // DT_STRING has no table rows; its single text is the item's own szText.
  if (item.nTypeNo == DT_STRING) texts.assign(std::begin(text), std::end(text));
  size_t longest = 0;
  for (std::string_view one : texts) {
    // The run's checks refuse a text the output encoding cannot hold.
    const std::string written = values.Text(one).value_or(std::string());
    // Each text is recorded by its offset and converted size and is followed by kCopyBytes zero
    // bytes, so CopyText can read that far past even the last text.
    prepared.textAt.push_back(texts_.size());
    prepared.textSize.push_back(written.size());
    texts_.append(written);
    texts_.append(kCopyBytes, '\0');
    longest = std::max(longest, written.size());
  }
  switch (item.nTypeNo) {
    case DT_SERIAL:
    case DT_SERIAL_FIXED: {
      int32_t length = EffectiveSerialLength(item.nDataLen);
      prepared.modulus = static_cast<uint64_t>(PowersOfTen[length]);
      // Record 1 with no increment is initValue reduced into range; for example, -5 with modulus
      // 100 gives 95.
      prepared.start = SerialValue(item.nDataLen, item.nInitValue, 0, 1);
      prepared.step = Reduce(item.nIncrement, prepared.modulus);
      // Plain serials print at least one digit, while fixed serials are zero-padded to the
      // effective length, with a minimum of 1.
      prepared.width = item.nTypeNo == DT_SERIAL_FIXED ? std::max(length, 1) : 1;
      prepared.write = &WriteSerial;
      // Ten bytes bound a serial, matching the two high digits and eight low digits that
      // WriteSerial keeps.
      longest = 10;
      break;
    }
    case DT_PHONE:
      prepared.write = &WritePhone;
      // The value is "03-", four digits, "-" and four digits, which comes to 12 bytes.
      longest = 12;
      break;
    case DT_POSTAL:
      prepared.write = &WritePostal;
      // The value is three digits, "-" and four digits, which comes to 8 bytes.
      longest = 8;
      break;
    case DT_DATE1:
    case DT_DATE2:
    case DT_TIME1:
    case DT_TIME2:
    case DT_DATETIME1:
    case DT_DATETIME2:
      prepared.write = &WriteDateTime;
      // Date items reserve the full text buffer size, since CopyText may touch that much.
      longest = DateTimeTexts::kTextBytes;
      break;
    case DT_STRING:
      prepared.write = &WriteRow<1>;
      break;
    case DT_HIRAGANA:
    case DT_KATAKANA:
    case DT_HALF_KANA:
      prepared.write = &WriteRow<kKanaRows>;
      break;
    case DT_FULL_ALNUM:
    case DT_HALF_ALNUM:
      prepared.write = &WriteRow<kAlnumRows>;
      break;
    case DT_PREFECTURE:
      prepared.write = &WriteRow<kPrefectures>;
      break;
    default:
      // Any other code asks MakeValueWriter; a null result leaves write unchanged and room at just
      // the slack.
      prepared.value = MakeValueWriter(item, values);
      if (prepared.value) {
        prepared.write = &WriteValue;
        longest = prepared.value->Longest();
      }
      break;  // without a writer, not a type code: nothing is written
  }
  // The room is the longest value plus the slack that fixed-size copies and whole-word stores may
  // touch.
  prepared.room = longest + kCopyBytes;
  const CommonParamValues params = CommonParamValues::Of(item.params);
  const int32_t inject = params.injectHundredths;
  // Injection wraps only a real writer whose value writer does not inject on its own, and it goes
  // on before blanking, so a record drawn blank never runs it.
  if (inject > 0 && prepared.write != &WriteNothing &&
      !(prepared.value && prepared.value->InjectsItself())) {
    prepared.uninjected = prepared.write;
    prepared.write = &WriteInjected;
    prepared.injectHundredths = inject;
    prepared.injectKey = values.KeyOf(StreamKind::Inject, item.nItemNo);
    prepared.injectPools = ProblemCharacterPools(params.injectSet, values.options.encoding);
    prepared.encoding = values.options.encoding;
    prepared.room += CharacterPool::kMostBytes;  // a character may grow
  }
  const int32_t blank = params.blankHundredths;
  // Blanking wraps whatever writer is current, the injection wrapper included, so at write time
  // the blank draw comes before everything beneath it.
  if (blank > 0 && prepared.write != &WriteNothing) {
    prepared.unlessBlank = prepared.write;
    prepared.write = &WriteUnlessBlank;
    prepared.blankHundredths = blank;
    prepared.blankKey = values.KeyOf(StreamKind::Blank, item.nItemNo);
    prepared.blankAsNull = params.blankAsNull;
  }
  // Fixed width wraps last and so runs outermost, padding or cutting whatever the inner writers
  // give, blanks included.
  if (values.fixedWidths) PrepareWidth(item, values, prepared);
  return prepared;
}

void FieldValueGenerator::PrepareWidth(const ItemDef& item, const ValueContext& values,
                                       Prepared& prepared) {
  const CommonParamValues params = CommonParamValues::Of(item.params);
  if (!params.width) return;
  const bool number = IsNumberType(item.nTypeNo);
  prepared.fixedWidth = static_cast<size_t>(*params.width);
  // Number types default to right alignment with zero padding, and other types to left alignment
  // with spaces, unless the parameters set them.
  prepared.alignRight = params.alignRight.value_or(number);
  prepared.padding = params.zeroPad.value_or(number) ? '0' : ' ';
  prepared.encoding = values.options.encoding;
  prepared.unpadded = prepared.write;
  prepared.write = &WriteFixedWidth;
  // Padding always writes width bytes, even after a short value, so the room grows to the width
  // plus the slack.
  prepared.room = std::max(prepared.room, prepared.fixedWidth + kCopyBytes);
}

// Writes the plain value, then, with chance injectHundredths drawn from (injectKey, recordNo),
// replaces one character of it with one from a problem pool. The value is split by the output
// encoding, so a multibyte character is replaced whole. The tail moves with memmove because the
// sizes may differ: putting a 3-byte character over the 'a' of "abc" moves "bc" two bytes right,
// and the end goes from at+3 to at+5.
char* FieldValueGenerator::WriteInjected(FieldValueGenerator& self, Prepared& item,
                                         uint64_t recordNo, char* at) {
  char* end = item.uninjected(self, item, recordNo, at);
  Draws draws(item.injectKey, recordNo);
  if (item.injectPools.empty() || !draws.Chance(item.injectHundredths)) return end;
  // The characters of the value, as the output encoding counts them.
  std::vector<std::string_view>& chars = self.injectChars_;
  chars.clear();
  for (std::string_view rest(at, static_cast<size_t>(end - at)); !rest.empty();) {
    const size_t size = CharLength(rest, item.encoding);
    chars.push_back(rest.substr(0, size));
    rest.remove_prefix(size);
  }
  // An empty value has no character to replace.
  if (chars.empty()) return end;
  const std::string_view replaced = chars[draws.Below32(static_cast<uint32_t>(chars.size()))];
  const auto pools = static_cast<uint32_t>(item.injectPools.size());
  // With one pool, no draw is spent on choosing it, so the later draws differ from the case of
  // several pools.
  const CharacterPool& pool = item.injectPools[pools == 1 ? 0 : draws.Below32(pools)];
  char character[CharacterPool::kMostBytes];
  const size_t size = pool.Put(draws.Below32(pool.Size()), character);
  char* place = const_cast<char*>(replaced.data());
  std::memmove(place + size, place + replaced.size(),
               static_cast<size_t>(end - place) - replaced.size());
  std::memcpy(place, character, size);
  return end + size - replaced.size();
}

char* FieldValueGenerator::WriteFixedWidth(FieldValueGenerator& self, Prepared& item,
                                           uint64_t recordNo, char* at) {
  const size_t width = item.fixedWidth;
  const size_t length = static_cast<size_t>(item.unpadded(self, item, recordNo, at) - at);
  if (length > width) {
    // Cut at the last whole character that fits; the bytes of a character
    // that would be split become spaces, as mainframe tools do.
    size_t kept = 0;
    const std::string_view value(at, length);
    // For example, at width 5 with a run of 2-byte characters, the loop keeps 4 bytes and the
    // fifth byte becomes a space.
    while (kept < width) {
      const size_t next = CharLength(value.substr(kept), item.encoding);
      if (kept + next > width) break;
      kept += next;
    }
    std::memset(at + kept, ' ', width - kept);
  } else if (length == 0) {
    std::memset(at, ' ', width);  // a blank or empty value fills with spaces alone
  } else if (length < width) {
    // For example, width 5, right alignment with '0' and the value "-42": pad 2 gives "00-42", and
    // the sign swap below makes "-0042".
    const size_t pad = width - length;
    if (!item.alignRight) {
      std::memset(at + length, item.padding, pad);
    } else {
      std::memmove(at + pad, at, length);
      std::memset(at, item.padding, pad);
      if (item.padding == '0' && at[pad] == '-') {  // zeros go after the sign
        at[0] = '-';
        at[pad] = '0';
      }
    }
  }
  return at + width;
}

char* FieldValueGenerator::WriteUnlessBlank(FieldValueGenerator& self, Prepared& item,
                                            uint64_t recordNo, char* at) {
  // The blank draw depends only on blankKey and recordNo; a blank writes nothing and returns at
  // unchanged.
  if (Draws(item.blankKey, recordNo).Chance(item.blankHundredths)) return at;
  return item.unlessBlank(self, item, recordNo, at);
}

char* FieldValueGenerator::WriteSerial(FieldValueGenerator&, Prepared& item, uint64_t recordNo,
                                       char* at) {
  // lastRecord 0 means no record has been written yet, since records start at 1; next holds only
  // for the record right after the last one.
  const bool next = item.lastRecord != 0 && recordNo == item.lastRecord + 1;
  // The fast path also requires no wrap. For example, with modulus 100, last value 99 takes the
  // full path and gives 0.
  if (next && item.step == 1 && item.lastValue + 1 < item.modulus) {
    // The commonest case, record by record in steps of one: the digits
    // advance in place instead of being printed anew.
    ++item.lastValue;
    int changed = IncrementEightDigits(item.lowDigits);
    if (changed > 8) {  // the carry goes on into the first two digits
      changed = DigitCount(item.lastValue);
      WriteFixedDigits<2>(item.highDigits, item.lastValue / 100000000);
    }
    // Counting up by one without wrapping never shortens the number, so the shown digit count only
    // grows here.
    item.shown = std::max(item.shown, changed);
  } else {
    // Writers go record by record: one addition instead of a multiplication and a division.
    uint64_t value = next ? item.lastValue + item.step
                          : item.start + item.step * ((recordNo - 1) % item.modulus);
    // lastValue + step is below twice the modulus, so one % brings it back into range; the
    // recomputing branch uses start and step already reduced.
    value %= item.modulus;
    item.lastValue = value;
    // The value is kept as two high digits and a word of eight low digits; for example, 1234567890
    // gives "12" and "34567890".
    WriteFixedDigits<2>(item.highDigits, value / 100000000);
    item.lowDigits = EightDigitWord(value % 100000000);
    item.shown = std::max(item.width, DigitCount(value));
  }
  item.lastRecord = recordNo;
  // Whole words are written; the bytes past the value are overwritten by what follows.
  if (item.shown <= 8) {
    // The right shift drops the word's leading 8 - shown digit bytes; for example, shown 3 of
    // "00000123" leaves "123" first.
    const uint64_t shown = item.lowDigits >> (8 * (8 - item.shown));
    std::memcpy(at, &shown, 8);
  } else {
    // Past eight digits, the last `high` of the two high digits come first. The 2-byte copy may
    // spill one byte, which the low word stored at at+high overwrites.
    const int high = item.shown - 8;
    std::memcpy(at, item.highDigits + 2 - high, 2);
    std::memcpy(at + high, &item.lowDigits, 8);
  }
  return at + item.shown;
}

char* FieldValueGenerator::WritePhone(FieldValueGenerator& self, Prepared&, uint64_t recordNo,
                                      char* at) {
  // Builds 03-DDDD-DDDD from the record's eight digits; for example, digits 12345678 give
  // 03-1234-5678.
  const char* digits = self.RecordDigitsOf(recordNo);
  std::memcpy(at, "03-", 3);
  std::memcpy(at + 3, digits, 4);
  at[7] = '-';
  std::memcpy(at + 8, digits + 4, 4);
  return at + 12;
}

char* FieldValueGenerator::WritePostal(FieldValueGenerator& self, Prepared&, uint64_t recordNo,
                                       char* at) {
  // Takes digits 2-4 and 5-8; for example, 12345678 gives 234-5678, dropping the first digit.
  const char* digits = self.RecordDigitsOf(recordNo);
  std::memcpy(at, digits + 1, 3);
  at[3] = '-';
  std::memcpy(at + 4, digits + 4, 4);
  return at + 8;
}

char* FieldValueGenerator::WriteDateTime(FieldValueGenerator& self, Prepared& item, uint64_t,
                                         char* at) {
  // The record number is ignored: every value gets the text of the current second.
  const std::string_view text = self.dates_.Now(item.typeNo);
  return CopyText(text.data(), text.size(), at);
}

template <uint64_t kRows>
char* FieldValueGenerator::WriteRow(FieldValueGenerator& self, Prepared& item, uint64_t recordNo,
                                    char* at) {
  // The row count as a constant: a division by a constant is a multiplication.
  const size_t row = kRows == 1 ? 0 : recordNo % kRows;
  return CopyText(self.texts_.data() + item.textAt[row], item.textSize[row], at);
}

FieldValueGenerator::ItemWriter FieldValueGenerator::WriterOf(int32_t itemIndex) {
  ItemWriter writer;
  writer.values_ = this;
  // The item's outermost write pointer is found once, and value_ is set only when that writer is
  // WriteValue itself.
  writer.item_ = &prepared_[Index(itemIndex)];
  writer.write_ = writer.item_->write;
  if (writer.write_ == &WriteValue) writer.value_ = writer.item_->value.get();
  return writer;
}

FieldValueGenerator::ItemWriter FieldValueGenerator::NullableWriterOf(int32_t itemIndex) {
  ItemWriter writer = WriterOf(itemIndex);
  const Prepared& item = *writer.item_;
  // A CSV item has no width, so the blank is the outermost writer.
  if (!item.blankAsNull || item.write != &WriteUnlessBlank) return writer;
  // The returned writer skips the blank wrapper and calls what it wrapped, while IsNull uses the
  // same key and chance, so exactly the records WriteUnlessBlank would blank read as null.
  writer.write_ = item.unlessBlank;
  writer.value_ = writer.write_ == &WriteValue ? item.value.get() : nullptr;
  writer.nullKey_ = item.blankKey;
  writer.nullHundredths_ = item.blankHundredths;
  return writer;
}

const char* FieldValueGenerator::RecordDigitsOf(uint64_t recordNo) {
  // digitsRecord_ names the record the digits show: a call for the same record reuses them, the
  // next record advances them by one, and any jump sets them anew.
  if (recordNo != digitsRecord_) {
    if (recordNo == digitsRecord_ + 1) {
      recordDigits_.Increment();
    } else {
      recordDigits_.Set(recordNo);
    }
    digitsRecord_ = recordNo;
  }
  return recordDigits_.Digits();
}

void FieldValueGenerator::AppendFieldValue(uint64_t recordNo, int32_t itemIndex, BlockBuffer& out) {
  const Prepared& item = prepared_[Index(itemIndex)];
  // A value whose room fits one buffer piece is written straight into the block; a long DT_STRING
  // is appended from texts_, since it never changes; any other long value is built in longValue_
  // and then appended.
  if (item.room <= BlockBuffer::kMaxPiece) {
    out.AdvanceTo(WriteFieldValue(recordNo, itemIndex, out.Room(item.room)));
  } else if (item.write == &WriteRow<1>) {  // a long DT_STRING text, never blank
    out.Append(texts_.data() + item.textAt[0], item.textSize[0]);
  } else {
    longValue_.resize(item.room);
    char* start = longValue_.data();
    out.Append(start, static_cast<size_t>(WriteFieldValue(recordNo, itemIndex, start) - start));
  }
}

}  // namespace rowsmith
