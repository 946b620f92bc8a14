// A writer's typed value of a record is what its bytes say: read back from
// what Write wrote, for hundreds of records and several set-ups of each type.
#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <string_view>

#include "platform/civil_calendar.h"
#include "platform/clock.h"
#include "types/group_draws.h"
#include "types/param_check.h"
#include "types/type_catalogue.h"
#include "types/value_writer.h"

namespace rowsmith {
namespace {

using Kind = TypedValue::Kind;

// Parses the whole text as a signed 64-bit decimal. A sign-only, empty or trailing-junk text such
// as "12a" fails the test; from_chars then leaves value at 0.
int64_t Digits(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
  return value;
}

// Only the digits of a date or date-time, whatever its separators.
std::string DigitsOf(std::string_view text) {
  std::string digits;
  for (char c : text) {
    if (c >= '0' && c <= '9') digits += c;
  }
  return digits;
}

// The value `bytes` write, read as `kind` says (and `scale` for a decimal).
TypedValue ReadBack(Kind kind, std::string_view bytes, int32_t scale) {
  switch (kind) {
    case Kind::Integer:
      return {Kind::Integer, Digits(bytes)};
    case Kind::Decimal: {
      // The sign is taken off first so the point and digit count are measured on the magnitude
      // alone.
      const bool negative = bytes.starts_with('-');
      const std::string_view magnitude = negative ? bytes.substr(1) : bytes;
      const size_t point = magnitude.find('.');
      // The decimal must show exactly `scale` digits after the point, and no point means scale 0.
      // For "-12.500" with scale 3, magnitude "12.500" has its point at 2, giving 6 - 2 - 1 = 3
      // digits.
      EXPECT_EQ(point == std::string_view::npos ? 0 : magnitude.size() - point - 1,
                static_cast<size_t>(scale))
          << bytes;
      // The point is dropped, so "12.500" becomes "12500" units; with the sign, the result is
      // {-12500, scale 3}.
      std::string digits(magnitude.substr(0, point));
      if (point != std::string_view::npos) digits += magnitude.substr(point + 1);
      const uint64_t units = static_cast<uint64_t>(Digits(digits));
      // The negation is done on the unsigned units and then converted back to int64_t.
      return {Kind::Decimal, static_cast<int64_t>(negative ? 0 - units : units), scale};
    }
    case Kind::Date:
    case Kind::DateTime: {
      // Fields are read by position from the digits alone, so "1900-02-27" and "19000227" both
      // give 1900, 02, 27.
      const std::string digits = DigitsOf(bytes);
      const auto field = [&digits](size_t at, size_t size) {
        return static_cast<int>(Digits(std::string_view(digits).substr(at, size)));
      };
      const int64_t day = DaysFromCivil({field(0, 4), field(4, 2), field(6, 2)});
      if (kind == Kind::Date) return {Kind::Date, day};
      // A date-time must carry exactly 14 digits, YYYYMMDDHHMMSS. For "1969-12-31 23:59:58" the
      // time part adds 23*3600 + 59*60 + 58 = 86398 seconds to the day's start.
      EXPECT_EQ(digits.size(), 14u) << bytes;
      return {Kind::DateTime,
              day * kSecondsPerDay + field(8, 2) * 3600 + field(10, 2) * 60 + field(12, 2)};
    }
    default:
      // Any other kind compares as its raw bytes.
      return {Kind::Text, 0, 0, std::string(bytes)};
  }
}

// The type code, the parameter line given to ReadParamLine, and the kind ValueOf must report.
struct TypedCase {
  int32_t type;
  const char* line;
  Kind kind;
};

// The cases reach edges: the full int64 range, scale 9, the 1900 February end (not a leap year), a
// span across 1970-01-01, and a unique draw of 300 from 300.
const TypedCase kCases[] = {
    {DT_INTEGER, "", Kind::Integer},
    {DT_INTEGER, "min=-5000;max=5000;digits=6", Kind::Integer},
    {DT_INTEGER, "min=-9223372036854775808;max=9223372036854775807", Kind::Integer},
    {DT_INTEGER, "min=1;max=300;unique=1", Kind::Integer},
    {DT_DECIMAL, "", Kind::Decimal},
    {DT_DECIMAL, "min=-99.999;max=12.5;scale=3", Kind::Decimal},
    {DT_DECIMAL, "min=-5;max=5;scale=0", Kind::Decimal},
    {DT_DECIMAL, "min=-0.9;max=0.9;scale=9", Kind::Decimal},
    {DT_DATE_RANGE, "", Kind::Date},
    {DT_DATE_RANGE, "from=1900-02-27;to=1900-03-02;layout=YYYYMMDD", Kind::Date},
    {DT_DATE_RANGE, "from=1960-01-01;to=1961-12-31;unique=1", Kind::Date},
    {DT_DATETIME_RANGE, "", Kind::DateTime},
    {DT_DATETIME_RANGE, "from=1969-12-31 23:59:58;to=1970-01-01 00:00:02;layout=YYYYMMDDHHMMSS",
     Kind::DateTime},
    {DT_BIRTH_DATE, "", Kind::Date},
    {DT_BIRTH_DATE, "min_age=0;max_age=120;layout=YYYYMMDD", Kind::Date},
    {DT_AGE, "", Kind::Integer},
    {DT_AGE, "min_age=0;max_age=1", Kind::Integer},
    // Texts are their bytes.
    {DT_FULL_NAME, "", Kind::Text},
};

TEST(TypedValues, AgreeWithTheBytesWritten) {
  // 2024-02-29 12:00:00: birthdays that fall on the day itself and on no day.
  const FixedClock clock(1709208000);
  for (const TypedCase& c : kCases) {
    ItemDef item;
    item.nItemNo = 3;
    item.nTypeNo = c.type;
    const CheckedParamLine checked = ReadParamLine(c.type, c.line);
    ASSERT_FALSE(checked.problem) << c.line;
    item.params = checked.params;
    // The group draws are attached to the context before makeWriter is called, which is given that
    // context.
    ValueContext context = MakeValueContext(OutputOptions{}, clock);
    GroupDraws groups(context);
    context.groups = &groups;
    const std::unique_ptr<ValueWriter> writer = FindType(c.type)->makeWriter(item, context);
    // Write returns the end of what it wrote; the buffer holds the longest value plus the writer's
    // slack.
    std::string room(writer->Longest() + ValueWriter::kSlack, '\0');
    for (uint64_t record = 1; record <= 300; ++record) {
      const std::string_view bytes(
          room.data(), static_cast<size_t>(writer->Write(record, room.data()) - room.data()));
      // ValueOf is asked for the same record just written, so both must agree on that record's
      // draw.
      const TypedValue value = writer->ValueOf(record);
      ASSERT_EQ(value.kind, c.kind) << c.type << " " << c.line;
      // The scale comes from the value itself, so a decimal is read back at the writer's own
      // scale.
      ASSERT_EQ(value, ReadBack(c.kind, bytes, value.scale))
          << c.type << " " << c.line << " record " << record << ": " << bytes;
    }
  }
}

}  // namespace
}  // namespace rowsmith
