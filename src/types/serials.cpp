// 連番 and 連番（固定長）: printed at least one digit long, or with leading
// zeros to the data length.
#include "types/serials.h"

#include <algorithm>
#include <cstring>

#include "model/data_type.h"
#include "model/item_def.h"
#include "types/common_params.h"
#include "types/decimal_digits.h"
#include "types/families.h"

namespace rowsmith {
namespace {

uint64_t Reduce(int64_t value, uint64_t modulus) {
  int64_t m = static_cast<int64_t>(modulus);
  int64_t r = value % m;
  return static_cast<uint64_t>(r < 0 ? r + m : r);
}

// value = (start + step * (record - 1)) mod modulus.
class SerialWriter final : public ValueWriter {
 public:
  SerialWriter(const ItemDef& item, bool fixedLength)
      : modulus_(static_cast<uint64_t>(PowersOfTen[EffectiveSerialLength(item.nDataLen)])),
        start_(SerialValue(item.nDataLen, item.nInitValue, 0, 1)),
        step_(Reduce(item.nIncrement, modulus_)),
        width_(fixedLength ? std::max(EffectiveSerialLength(item.nDataLen), 1) : 1) {}

  size_t Longest() const override { return 10; }

  char* Write(uint64_t record, char* at) override {
    const bool next = lastRecord_ != 0 && record == lastRecord_ + 1;
    if (next && step_ == 1 && lastValue_ + 1 < modulus_) {
      // The commonest case, record by record in steps of one: the digits
      // advance in place instead of being printed anew.
      ++lastValue_;
      int changed = IncrementEightDigits(lowDigits_);
      if (changed > 8) {  // the carry goes on into the first two digits
        changed = DigitCount(lastValue_);
        WriteFixedDigits<2>(highDigits_, lastValue_ / 100000000);
      }
      shown_ = std::max(shown_, changed);
    } else {
      // Writers go record by record: one addition instead of a multiplication and a division.
      uint64_t value = next ? lastValue_ + step_ : ValueAt(record);
      value %= modulus_;
      lastValue_ = value;
      WriteFixedDigits<2>(highDigits_, value / 100000000);
      lowDigits_ = EightDigitWord(value % 100000000);
      shown_ = std::max(width_, DigitCount(value));
    }
    lastRecord_ = record;
    // Whole words are written; the bytes past the value are overwritten by what follows.
    if (shown_ <= 8) {
      const uint64_t shown = lowDigits_ >> (8 * (8 - shown_));
      std::memcpy(at, &shown, 8);
    } else {
      const int high = shown_ - 8;
      std::memcpy(at, highDigits_ + 2 - high, 2);
      std::memcpy(at + high, &lowDigits_, 8);
    }
    return at + shown_;
  }

  TypedValue ValueOf(uint64_t record) override {
    return {TypedValue::Kind::Integer, static_cast<int64_t>(ValueAt(record) % modulus_)};
  }

 private:
  // Before the modulus: below 2 * 10^18.
  uint64_t ValueAt(uint64_t record) const { return start_ + step_ * ((record - 1) % modulus_); }

  const uint64_t modulus_;
  const uint64_t start_;
  const uint64_t step_;
  const int width_;  // digits printed at least
  uint64_t lastRecord_ = 0;
  uint64_t lastValue_ = 0;
  // lastValue_ as ten digits, of which the last `shown_` are printed: the
  // first two, then the last eight as one word.
  char highDigits_[2] = {'0', '0'};
  uint64_t lowDigits_ = EightDigitWord(0);
  int shown_ = 1;
};

std::unique_ptr<ValueWriter> MakeSerialWriter(const ItemDef& item, const ValueContext&) {
  return std::make_unique<SerialWriter>(item, false);
}

std::unique_ptr<ValueWriter> MakeFixedSerialWriter(const ItemDef& item, const ValueContext&) {
  return std::make_unique<SerialWriter>(item, true);
}

// Serial numbers: at most their data length, at least one digit.
size_t LongestSerial(const ItemDef& item) {
  return static_cast<size_t>(std::clamp(item.nDataLen, 1, 9));
}

constexpr std::array kRows{
    TypeRow{.code = DT_SERIAL,
            .name = "連番",
            .params = kCommonParams,
            .summary = "serial number (data length, initial value, increment)",
            .makeWriter = &MakeSerialWriter,
            .longestNumber = &LongestSerial,
            .boxes = ItemBoxes::Serial},
    TypeRow{.code = DT_SERIAL_FIXED,
            .name = "連番(固定長)",
            .params = kCommonParams,
            .summary = "serial number zero-padded to the data length",
            .makeWriter = &MakeFixedSerialWriter,
            .longestNumber = &LongestSerial,
            .boxes = ItemBoxes::Serial},
};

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

std::span<const TypeRow> SerialRows() {
  return kRows;
}

}  // namespace rowsmith
