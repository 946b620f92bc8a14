#include "types/value_writer.h"

#include <algorithm>

#include "model/data_type.h"
#include "model/param_values.h"
#include "model/type_catalogue.h"
#include "platform/cp932.h"
#include "types/day_texts.h"
#include "types/families.h"
#include "types/number_text.h"

namespace rowsmith {

ValueContext MakeValueContext(const OutputOptions& options, const Clock& clock, bool tabled) {
  ValueContext context{options, clock.NowSeconds(), &clock};
  context.dayTexts = std::make_shared<DayTextTables>(tabled);
  return context;
}

std::optional<std::string> ValueContext::Text(std::string_view cp932) const {
  // Code page 932 is what the texts are: they go out as they are.
  std::optional<std::string> encoded =
      options.encoding == Encoding::Cp932 ? std::string(cp932) : FromCp932(cp932, options.encoding);
  if (encoded && csvEscape != CsvEscape::None) *encoded = EscapeForCsv(*encoded, csvEscape);
  return encoded;
}

std::string ValueContext::Literal(std::string_view utf8) const {
  return Text(Cp932Literal(utf8)).value_or(std::string());
}

std::string EscapeForCsv(std::string_view encoded, CsvEscape escape) {
  // Every output encoding keeps ASCII bytes for ASCII only: a quote or comma
  // byte is never part of another character.
  const bool quote =
      escape == CsvEscape::Bare && encoded.find_first_of(",\"\r\n") != std::string_view::npos;
  if (escape == CsvEscape::None || (escape == CsvEscape::Bare && !quote)) {
    return std::string(encoded);
  }
  std::string escaped;
  escaped.reserve(encoded.size() + 2);
  if (quote) escaped += '"';
  for (char c : encoded) {
    if (c == '"') escaped += '"';
    escaped += c;
  }
  if (quote) escaped += '"';
  return escaped;
}

TypedValue ValueWriter::ValueOf(uint64_t record) {
  std::string bytes(Longest() + kSlack, '\0');
  bytes.resize(static_cast<size_t>(Write(record, bytes.data()) - bytes.data()));
  return TypedValue{TypedValue::Kind::Text, 0, 0, std::move(bytes)};
}

std::unique_ptr<ValueWriter> MakeValueWriter(const ItemDef& item, const ValueContext& context) {
  if (item.inertType) return nullptr;
  switch (item.nTypeNo) {
    case DT_SERIAL:
      return MakeSerialWriter(item, context);
    case DT_SERIAL_FIXED:
      return MakeFixedSerialWriter(item, context);
    case DT_PHONE:
      return MakeRecordPhoneWriter(item, context);
    case DT_POSTAL:
      return MakeRecordPostalWriter(item, context);
    case DT_DATE1:
    case DT_DATE2:
    case DT_TIME1:
    case DT_TIME2:
    case DT_DATETIME1:
    case DT_DATETIME2:
      return MakeClockTextWriter(item, context);
    case DT_STRING:
      return MakeStringWriter(item, context);
    case DT_HIRAGANA:
    case DT_KATAKANA:
    case DT_HALF_KANA:
    case DT_FULL_ALNUM:
    case DT_HALF_ALNUM:
    case DT_PREFECTURE:
      return MakeRowTableWriter(item, context);
    case DT_INTEGER:
      return MakeIntegerWriter(item, context);
    case DT_DECIMAL:
      return MakeDecimalWriter(item, context);
    case DT_DATE_RANGE:
      return MakeDateRangeWriter(item, context);
    case DT_DATETIME_RANGE:
      return MakeDateTimeRangeWriter(item, context);
    case DT_CHOICE:
      return MakeChoiceWriter(item, context);
    case DT_RANDOM_STRING:
      return MakeRandomStringWriter(item, context);
    case DT_PROBLEM_CHARS:
      return MakeProblemCharWriter(item, context);
    case DT_FULL_NAME:
    case DT_NAME_HIRAGANA:
    case DT_NAME_KATAKANA:
    case DT_NAME_HALF_KANA:
    case DT_NAME_ROMAJI:
    case DT_FAMILY_NAME:
    case DT_GIVEN_NAME:
      return MakePersonNameWriter(item, context);
    case DT_GENDER:
      return MakeGenderWriter(item, context);
    case DT_BIRTH_DATE:
      return MakeBirthDateWriter(item, context);
    case DT_AGE:
      return MakeAgeWriter(item, context);
    case DT_MAIL_ADDRESS:
      return MakeMailWriter(item, context);
    case DT_REAL_POSTAL_CODE:
    case DT_ADDRESS_PREFECTURE:
    case DT_CITY:
    case DT_TOWN:
    case DT_ADDRESS:
    case DT_ADDRESS_KANA:
      return MakeAddressWriter(item, context);
    case DT_LANDLINE:
      return MakeLandlineWriter(item, context);
    case DT_MOBILE:
      return MakeMobileWriter(item, context);
    default:
      return nullptr;
  }
}

std::optional<ParamProblem> CheckValues(const ItemDef& item, const ValueContext& context) {
  if (item.inertType) return std::nullopt;
  switch (item.nTypeNo) {
    case DT_RANDOM_STRING:
      return CheckRandomStringLengths(item, context.options.encoding);
    case DT_PROBLEM_CHARS:
      return CheckProblemCharLengths(item, context.options.encoding);
    case DT_BIRTH_DATE:
    case DT_AGE:
      return CheckBirthDates(item, context);
    default:
      return std::nullopt;
  }
}

namespace {

size_t SignedLength(int64_t value, int64_t minDigits) {
  const uint64_t magnitude =
      value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  const auto digits = static_cast<size_t>(std::max<int64_t>(DecimalLength(magnitude), minDigits));
  return digits + (value < 0 ? 1 : 0);
}

}  // namespace

std::optional<size_t> LongestNumber(const ItemDef& item) {
  if (item.inertType || !IsNumberType(item.nTypeNo)) return std::nullopt;
  const ParamValues values(item.nTypeNo, item.params);
  switch (item.nTypeNo) {
    case DT_INTEGER: {
      // Every value lies between the two ends, and so does its length.
      const int64_t digits = values.Integer("digits");
      return std::max(SignedLength(values.Integer("min"), digits),
                      SignedLength(values.Integer("max"), digits));
    }
    case DT_DECIMAL: {
      const int64_t scale = values.Integer("scale");
      const auto length = [scale](int64_t units) {
        const size_t all = SignedLength(units, scale + 1);  // a digit before the point
        return all + (scale > 0 ? 1 : 0);
      };
      return std::max(length(values.Decimal("min", static_cast<int>(scale)).units),
                      length(values.Decimal("max", static_cast<int>(scale)).units));
    }
    case DT_AGE:
      return SignedLength(values.Integer("max_age"), 1);
    default:  // serial numbers: at most their data length, at least one digit
      return static_cast<size_t>(std::clamp(item.nDataLen, 1, 9));
  }
}

std::optional<uint64_t> UniqueValueCount(const ItemDef& item) {
  const ParamValues values(item.nTypeNo, item.params);
  if (item.inertType || !FindParam(item.nTypeNo, kUniqueKey) || !values.Flag(kUniqueKey)) {
    return std::nullopt;
  }
  switch (item.nTypeNo) {
    case DT_INTEGER:
      return static_cast<uint64_t>(values.Integer("max")) -
             static_cast<uint64_t>(values.Integer("min")) + 1;
    case DT_DATE_RANGE:
      return static_cast<uint64_t>(values.Date("to") - values.Date("from")) + 1;
    case DT_DATETIME_RANGE:
      return static_cast<uint64_t>(values.DateTime("to") - values.DateTime("from")) + 1;
    case DT_MAIL_ADDRESS:
      return 0;  // a number for every record number
    default:
      return std::nullopt;
  }
}

}  // namespace rowsmith
