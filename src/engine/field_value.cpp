#include "engine/field_value.h"

#include <algorithm>

#include "engine/decimal_digits.h"
#include "model/data_type.h"

namespace rowsmith {
namespace {

uint64_t Reduce(int64_t value, uint64_t modulus) {
  int64_t m = static_cast<int64_t>(modulus);
  int64_t r = value % m;
  return static_cast<uint64_t>(r < 0 ? r + m : r);
}

void AppendText(std::string_view text, BlockBuffer& out) { out.Append(text.data(), text.size()); }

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
    : items_(items), dates_(clock) {
  serials_.reserve(static_cast<size_t>(items.Count()));
  for (int32_t i = 0; i < items.Count(); ++i) {
    const ItemDef& item = items.At(i);
    int32_t length = EffectiveSerialLength(item.nDataLen);
    uint64_t modulus = static_cast<uint64_t>(PowersOfTen[length]);
    int width = item.nTypeNo == DT_SERIAL_FIXED ? std::max(length, 1) : 1;
    serials_.push_back(Serial{modulus, SerialValue(item.nDataLen, item.nInitValue, 0, 1),
                              Reduce(item.nIncrement, modulus), width});
  }
}

void FieldValueGenerator::AppendSerial(Serial& serial, uint64_t recordNo, BlockBuffer& out) {
  uint64_t value;
  if (serial.lastRecord != 0 && recordNo == serial.lastRecord + 1) {
    // Writers go record by record: one addition instead of a multiplication and a division.
    value = serial.lastValue + serial.step;
    if (value >= serial.modulus) value -= serial.modulus;
  } else {
    value = (serial.start + serial.step * ((recordNo - 1) % serial.modulus)) % serial.modulus;
  }
  serial.lastRecord = recordNo;
  serial.lastValue = value;
  char* at = out.Room(20);
  out.Advance(static_cast<size_t>(WriteDigits(at, value, serial.width)));
}

void FieldValueGenerator::AppendFieldValue(uint64_t recordNo, int32_t itemIndex,
                                           BlockBuffer& out) {
  const ItemDef& item = items_.At(itemIndex);
  switch (item.nTypeNo) {
    case DT_SERIAL:
    case DT_SERIAL_FIXED:
      AppendSerial(serials_[static_cast<size_t>(itemIndex)], recordNo, out);
      return;
    case DT_PHONE: {
      char* at = out.Room(12);
      std::memcpy(at, "03-", 3);
      WriteFixedDigits(at + 3, (recordNo / 10000) % 10000, 4);
      at[7] = '-';
      WriteFixedDigits(at + 8, recordNo % 10000, 4);
      out.Advance(12);
      return;
    }
    case DT_POSTAL: {
      char* at = out.Room(8);
      WriteFixedDigits(at, (recordNo / 10000) % 1000, 3);
      at[3] = '-';
      WriteFixedDigits(at + 4, recordNo % 10000, 4);
      out.Advance(8);
      return;
    }
    case DT_DATE1:
    case DT_DATE2:
    case DT_TIME1:
    case DT_TIME2:
    case DT_DATETIME1:
    case DT_DATETIME2:
      AppendText(dates_.Now(item.nTypeNo), out);
      return;
    case DT_STRING:
      AppendText(item.szText, out);
      return;
    case DT_HIRAGANA:
    case DT_KATAKANA:
    case DT_HALF_KANA:
    case DT_FULL_ALNUM:
    case DT_HALF_ALNUM:
    case DT_PREFECTURE: {
      std::span<const std::string> rows = RowTable(item.nTypeNo);
      AppendText(rows[recordNo % rows.size()], out);
      return;
    }
    default:
      return;  // not a type code: nothing
  }
}

}  // namespace rowsmith
