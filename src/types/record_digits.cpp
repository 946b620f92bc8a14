// 電話番号 and 郵便番号: the last eight digits of the record number in the
// layout of a Tokyo phone number and of a postal code.
#include "types/record_digits.h"

#include <cstring>

#include "model/data_type.h"
#include "model/item_def.h"
#include "types/common_params.h"
#include "types/families.h"

namespace rowsmith {
namespace {

// 03-DDDD-DDDD
class RecordPhoneWriter final : public ValueWriter {
 public:
  explicit RecordPhoneWriter(RecordDigitsAt& digits) : digits_(digits) {}

  // Twelve bytes: "03-", four digits, "-" and four digits.
  size_t Longest() const override { return 12; }

  char* Write(uint64_t record, char* at) override {
    // digits_ is shared with the record's other writers, and Of advances it only when the record
    // changes.
    const char* digits = digits_.Of(record);
    std::memcpy(at, "03-", 3);
    // The eight digits 12345678 give 03-1234-5678.
    std::memcpy(at + 3, digits, 4);
    at[7] = '-';
    std::memcpy(at + 8, digits + 4, 4);
    return at + 12;
  }

 private:
  RecordDigitsAt& digits_;
};

// DDD-DDDD of the last seven digits.
class RecordPostalWriter final : public ValueWriter {
 public:
  explicit RecordPostalWriter(RecordDigitsAt& digits) : digits_(digits) {}

  size_t Longest() const override { return 8; }

  char* Write(uint64_t record, char* at) override {
    const char* digits = digits_.Of(record);
    // The first of the eight digits is dropped, so 12345678 gives 234-5678.
    std::memcpy(at, digits + 1, 3);
    at[3] = '-';
    std::memcpy(at + 4, digits + 4, 4);
    return at + 8;
  }

 private:
  RecordDigitsAt& digits_;
};

std::unique_ptr<ValueWriter> MakeRecordPhoneWriter(const ItemDef&, const ValueContext& context) {
  // The writer keeps a reference, so the context's RecordDigitsAt must outlive it.
  return std::make_unique<RecordPhoneWriter>(*context.recordDigits);
}

std::unique_ptr<ValueWriter> MakeRecordPostalWriter(const ItemDef&, const ValueContext& context) {
  // This shares the same RecordDigitsAt as the phone writer, so both read one set of digits per
  // record.
  return std::make_unique<RecordPostalWriter>(*context.recordDigits);
}

constexpr std::array kRows{
    TypeRow{.code = DT_PHONE,
            .name = "電話番号",
            .params = kCommonParams,
            .summary = "03-NNNN-NNNN from the record number",
            .makeWriter = &MakeRecordPhoneWriter},
    TypeRow{.code = DT_POSTAL,
            .name = "郵便番号",
            .params = kCommonParams,
            .summary = "NNN-NNNN from the record number",
            .makeWriter = &MakeRecordPostalWriter},
};

}  // namespace

std::span<const TypeRow> RecordDigitRows() {
  return kRows;
}

}  // namespace rowsmith
