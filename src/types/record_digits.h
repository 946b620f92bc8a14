#pragma once
// The last eight digits of the record being written, which 電話番号 and
// 郵便番号 show. The writers of one record builder share one: the digits
// advance once per record, by one in the common case, whichever of them asks.
#include <cstdint>

#include "types/decimal_digits.h"

namespace rowsmith {

// 64 bytes aligned, lest builders on other threads share its cache line.
class alignas(64) RecordDigitsAt {
 public:
  // The eight digits of `record`.
  const char* Of(uint64_t record) {
    if (record != record_) {
      if (record == record_ + 1) {
        digits_.Increment();
      } else {
        digits_.Set(record);
      }
      record_ = record;
    }
    return digits_.Digits();
  }

 private:
  RecordDigits digits_;
  uint64_t record_ = 0;  // the record digits_ holds
};

}  // namespace rowsmith
