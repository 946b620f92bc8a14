#include "engine/field_value.h"

#include <algorithm>
#include <cstdlib>

#include "engine/decimal_digits.h"
#include "model/data_type.h"

namespace rowsmith {
namespace {

uint64_t Reduce(int64_t value, uint64_t modulus) {
  int64_t m = static_cast<int64_t>(modulus);
  int64_t r = value % m;
  return static_cast<uint64_t>(r < 0 ? r + m : r);
}

void AppendText(std::string_view text, BlockBuffer& out) {
  out.Append(text.data(), text.size());
}

constexpr uint64_t kKanaRows = 16;
constexpr uint64_t kAlnumRows = 9;
constexpr uint64_t kPrefectures = 47;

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

int32_t EffectiveSerialLength(int32_t dataLen) {
  return std::clamp<int32_t>(dataLen, 0, static_cast<int32_t>(PowersOfTen.size()) - 1);
}

uint64_t SerialValue(int32_t dataLen, int32_t initValue, int32_t increment, uint64_t recordNo) {
  uint64_t modulus = static_cast<uint64_t>(PowersOfTen[EffectiveSerialLength(dataLen)]);
  // Reduced before multiplying: exact for any record number, no overflow.
  uint64_t steps = (recordNo - 1) % modulus;
  return (Reduce(initValue, modulus) + Reduce(increment, modulus) * steps) % modulus;
}

FieldValueGenerator::FieldValueGenerator(const ItemTable& items, const Clock& clock)
    : dates_(clock) {
  prepared_.reserve(static_cast<size_t>(items.Count()));
  for (int32_t i = 0; i < items.Count(); ++i) prepared_.push_back(Prepare(items.At(i)));
}

FieldValueGenerator::Prepared FieldValueGenerator::Prepare(const ItemDef& item) {
  Prepared prepared{item.nTypeNo, item.szText, RowTable(item.nTypeNo)};
  if (prepared.rows.size() != RowCountOf(item.nTypeNo)) std::abort();  // tables are fixed
  if (item.nTypeNo == DT_SERIAL || item.nTypeNo == DT_SERIAL_FIXED) {
    int32_t length = EffectiveSerialLength(item.nDataLen);
    prepared.modulus = static_cast<uint64_t>(PowersOfTen[length]);
    prepared.start = SerialValue(item.nDataLen, item.nInitValue, 0, 1);
    prepared.step = Reduce(item.nIncrement, prepared.modulus);
    prepared.width = item.nTypeNo == DT_SERIAL_FIXED ? std::max(length, 1) : 1;
  }
  return prepared;
}

void FieldValueGenerator::AppendSerial(Prepared& item, uint64_t recordNo, BlockBuffer& out) {
  uint64_t value;
  if (item.lastRecord != 0 && recordNo == item.lastRecord + 1) {
    // Writers go record by record: one addition instead of a multiplication and a division.
    value = item.lastValue + item.step;
    if (value >= item.modulus) value -= item.modulus;
  } else {
    value = (item.start + item.step * ((recordNo - 1) % item.modulus)) % item.modulus;
  }
  item.lastRecord = recordNo;
  item.lastValue = value;
  char* at = out.Room(20);
  out.Advance(static_cast<size_t>(WriteDigits(at, value, item.width)));
}

void FieldValueGenerator::AppendFieldValue(uint64_t recordNo, int32_t itemIndex, BlockBuffer& out) {
  Prepared& item = prepared_[static_cast<size_t>(itemIndex)];
  switch (item.typeNo) {
    case DT_SERIAL:
    case DT_SERIAL_FIXED:
      AppendSerial(item, recordNo, out);
      return;
    case DT_PHONE: {
      char* at = out.Room(12);
      std::memcpy(at, "03-", 3);
      WriteFixedDigits<4>(at + 3, (recordNo / 10000) % 10000);
      at[7] = '-';
      WriteFixedDigits<4>(at + 8, recordNo % 10000);
      out.Advance(12);
      return;
    }
    case DT_POSTAL: {
      char* at = out.Room(8);
      WriteFixedDigits<3>(at, (recordNo / 10000) % 1000);
      at[3] = '-';
      WriteFixedDigits<4>(at + 4, recordNo % 10000);
      out.Advance(8);
      return;
    }
    case DT_DATE1:
    case DT_DATE2:
    case DT_TIME1:
    case DT_TIME2:
    case DT_DATETIME1:
    case DT_DATETIME2:
      AppendText(dates_.Now(item.typeNo), out);
      return;
    case DT_STRING:
      AppendText(item.text, out);
      return;
    // The table sizes as constants: a division by a constant is a multiplication.
    case DT_HIRAGANA:
    case DT_KATAKANA:
    case DT_HALF_KANA:
      AppendText(item.rows[recordNo % kKanaRows], out);
      return;
    case DT_FULL_ALNUM:
    case DT_HALF_ALNUM:
      AppendText(item.rows[recordNo % kAlnumRows], out);
      return;
    case DT_PREFECTURE:
      AppendText(item.rows[recordNo % kPrefectures], out);
      return;
    default:
      return;  // not a type code: nothing
  }
}

}  // namespace rowsmith
