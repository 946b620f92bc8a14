// The typed value of a record agrees with the bytes its item writes: for the
// serial, clock, record-digit and text types, and through blank, inject and
// width.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine_test_util.h"
#include "platform/civil_calendar.h"
#include "types/common_params.h"
#include "types/date_time_texts.h"
#include "types/families.h"
#include "types/group_draws.h"
#include "types/item_writer.h"
#include "types/record_digits.h"

namespace rowsmith {
namespace {

using testing::Item;
using testing::ItemWith;
using testing::kMarch5th2024;
using Kind = TypedValue::Kind;

// Replaces only the parameters, keeping number, type, length, start and step, so With(item, "") is
// the same item with no blank, inject or width, which the tests use as the plain writer.
ItemDef With(ItemDef item, std::string_view paramLine) {
  item.params = ItemWith(item.nItemNo, item.nTypeNo, paramLine).params;
  return item;
}

// The writers of one record builder, as FieldValueGenerator makes them.
class Builder {
 public:
  // The third argument to MakeValueContext is false, as for the preview run, and the context is
  // then pointed at this builder's own clock texts, record digits and group draws.
  explicit Builder(bool fixedWidths)
      : clock_(kMarch5th2024), dates_(clock_), context_(MakeValueContext({}, clock_, false)) {
    context_.fixedWidths = fixedWidths;
    context_.clockTexts = &dates_;
    context_.recordDigits = &digits_;
    // Built from the context only after its clock texts and record digits are set; the context
    // then takes a pointer to it.
    groups_ = std::make_unique<GroupDraws>(context_);
    context_.groups = groups_.get();
  }
  std::unique_ptr<ValueWriter> WriterOf(const ItemDef& item) const {
    return MakeItemWriter(item, context_).writer;
  }

 private:
  // Declared first because dates_ and context_ read clock_ in the constructor's initializers, and
  // members start in declaration order.
  FixedClock clock_;
  DateTimeTexts dates_;
  RecordDigitsAt digits_;
  // Holds raw pointers to dates_, digits_ and groups_, so it stays valid only while this Builder
  // lives.
  ValueContext context_;
  std::unique_ptr<GroupDraws> groups_;
};

std::string Written(ValueWriter& writer, uint64_t record) {
  // Room for the longest value plus the writer's slack; Write returns its end pointer, and the
  // string is cut to that length.
  std::string bytes(writer.Longest() + ValueWriter::kSlack, '\0');
  bytes.resize(static_cast<size_t>(writer.Write(record, bytes.data()) - bytes.data()));
  return bytes;
}

// What written bytes say as a value of `kind`, read without their padding.
TypedValue Read(Kind kind, std::string bytes) {
  while (!bytes.empty() && bytes.back() == ' ') bytes.pop_back();
  while (!bytes.empty() && bytes.front() == ' ') bytes.erase(0, 1);
  // Text is the trimmed bytes as they are; every other kind keeps only the digits, so "2024/03/05"
  // gives "20240305" and at(0, 4) = 2024, at(4, 2) = 3, at(6, 2) = 5.
  if (kind == Kind::Text) return {kind, 0, 0, bytes};
  std::string digits;
  for (char c : bytes) {
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
  }
  const auto at = [&digits](size_t from, size_t size) {
    return std::stoi(digits.substr(from, size));
  };
  switch (kind) {
    case Kind::Integer:
      // Read from the trimmed bytes rather than the digits, so a fixed serial "00042" reads as 42.
      return {kind, std::stoll(bytes)};
    case Kind::Date:
      return {kind, DaysFromCivil({at(0, 4), at(4, 2), at(6, 2)})};
    case Kind::Time:
      return {kind, at(0, 2) * 3600 + at(2, 2) * 60 + at(4, 2)};
    // Date and time together: "2024/03/05 07:08:09" gives 14 digits, read as days × 86400 + 7 ×
    // 3600 + 8 × 60 + 9.
    default:
      return {kind, DaysFromCivil({at(0, 4), at(4, 2), at(6, 2)}) * 86400 + at(8, 2) * 3600 +
                        at(10, 2) * 60 + at(12, 2)};
  }
}

struct TypedCase {
  const char* name;
  ItemDef item;
  Kind kind;  // of every value that is neither blank nor injected
  // Passed to the Builder; set for the cases whose width parameter fixes the field.
  bool fixedWidths = false;
};

class TypedValues : public ::testing::TestWithParam<TypedCase> {};

// Checks `writer` against `plain`, the writer of the same value without blank,
// inject or width: a record whose bytes differ from plain's took a character.
void ExpectAgreement(const char* name, ValueWriter& writer, ValueWriter& plain, Kind kind,
                     bool blanks, bool injects) {
  // 99999999 and 100000000 sit on either side of the eight- to nine-digit step, 7 comes twice, and
  // 150 records give blank and inject draws room to appear.
  std::vector<uint64_t> records = {99999999, 100000000, 100000001, 7};
  for (uint64_t record = 1; record <= 150; ++record) records.push_back(record);
  int blank = 0, injected = 0, typed = 0;
  for (uint64_t record : records) {
    const std::string bytes = Written(writer, record);
    const TypedValue value = writer.ValueOf(record);
    SCOPED_TRACE(std::string(name) + " record " + std::to_string(record) + ": " + bytes);
    if (value.kind == Kind::Blank) {
      ++blank;
      EXPECT_EQ(bytes.find_first_not_of(' '), std::string::npos);
    } else if (injects && bytes != Written(plain, record)) {
      ++injected;
      EXPECT_EQ(value, Read(Kind::Text, bytes));
    } else {
      ++typed;
      EXPECT_EQ(value, Read(kind, bytes));
      EXPECT_EQ(value, plain.ValueOf(record));  // blank, inject and width keep it
    }
  }
  EXPECT_GT(typed, 0);
  // With 154 records, a case with a blank or inject rate must show at least one of each, and a
  // case without one must show none.
  EXPECT_EQ(blank > 0, blanks);
  EXPECT_EQ(injected > 0, injects);
}

TEST_P(TypedValues, AgreeWithTheBytesWritten) {
  const TypedCase& c = GetParam();
  const Builder builder(c.fixedWidths);
  // Only the rates are needed here, to know whether blanks and injections must appear.
  const CommonParamValues params = CommonParamValues::Of(c.item.params);
  ExpectAgreement(c.name, *builder.WriterOf(c.item), *builder.WriterOf(With(c.item, "")), c.kind,
                  params.blankHundredths > 0, params.injectHundredths > 0);
}

TEST(TypedValues, OfAnInjectedNumberAreTheTextWritten) {
  const Builder builder(false);
  const ItemDef serial = Item(1, DT_SERIAL, 8, 1, 1);
  // Wraps the serial's writer directly, so plain is the bare serial writer and every changed
  // record must read back as its written text.
  const std::unique_ptr<ValueWriter> injected =
      WrapInject(builder.WriterOf(serial), {12345, 5000},
                 ProblemCharacterPools(ProblemSet::Mixed, Encoding::Cp932), Encoding::Cp932);
  ExpectAgreement("injected serial", *injected, *builder.WriterOf(serial), Kind::Integer, false,
                  true);
}

// Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Table, TypedValues,
    ::testing::Values(
        TypedCase{"serial", Item(1, DT_SERIAL, 8, 1, 1), Kind::Integer},
        TypedCase{"serial_wrapping", Item(1, DT_SERIAL, 3, 995, -7), Kind::Integer},
        TypedCase{"fixed_serial", Item(1, DT_SERIAL_FIXED, 5, 99990, 3), Kind::Integer},
        TypedCase{"phone", Item(1, DT_PHONE), Kind::Text},
        TypedCase{"postal", Item(1, DT_POSTAL), Kind::Text},
        TypedCase{"date1", Item(1, DT_DATE1), Kind::Date},
        TypedCase{"date2", Item(1, DT_DATE2), Kind::Date},
        TypedCase{"time1", Item(1, DT_TIME1), Kind::Time},
        TypedCase{"time2", Item(1, DT_TIME2), Kind::Time},
        TypedCase{"datetime1", Item(1, DT_DATETIME1), Kind::DateTime},
        TypedCase{"datetime2", Item(1, DT_DATETIME2), Kind::DateTime},
        TypedCase{"string", Item(1, DT_STRING, 0, 0, 0, Cp932Literal("ｱｲ, \"う\"")), Kind::Text},
        TypedCase{"hiragana", Item(1, DT_HIRAGANA), Kind::Text},
        TypedCase{"katakana", Item(1, DT_KATAKANA), Kind::Text},
        TypedCase{"half_kana", Item(1, DT_HALF_KANA), Kind::Text},
        TypedCase{"full_alnum", Item(1, DT_FULL_ALNUM), Kind::Text},
        TypedCase{"half_alnum", Item(1, DT_HALF_ALNUM), Kind::Text},
        TypedCase{"prefecture", Item(1, DT_PREFECTURE), Kind::Text},
        TypedCase{"blank_serial", With(Item(1, DT_SERIAL, 8, 1, 1), "blank=30"), Kind::Integer},
        TypedCase{"blank_date", With(Item(1, DT_DATE1), "blank=30"), Kind::Date},
        TypedCase{"injected_name", With(Item(1, DT_FAMILY_NAME), "inject=50"), Kind::Text},
        TypedCase{"injected_blank_name",
                  With(Item(1, DT_FAMILY_NAME), "inject=50;blank=30;inject_set=halfkana"),
                  Kind::Text},
        TypedCase{"serial_in_width", With(Item(1, DT_SERIAL_FIXED, 4, 1, 1), "width=9"),
                  Kind::Integer, true},
        TypedCase{"blank_prefecture_in_width", With(Item(1, DT_PREFECTURE), "width=12;blank=40"),
                  Kind::Text, true}),
    [](const ::testing::TestParamInfo<TypedCase>& one) { return std::string(one.param.name); });

TEST(TypedValues, AreTakenBeforeTheWidthCutsThem) {
  const Builder builder(true);
  const std::unique_ptr<ValueWriter> writer =
      builder.WriterOf(With(Item(1, DT_DATETIME1), "width=10"));
  // With fixed widths, width=10 keeps only the first ten bytes, the date, while ValueOf still
  // returns the whole date and time.
  EXPECT_EQ(Written(*writer, 3), "2024/03/05");
  // The fixed clock reads its seconds as local time.
  EXPECT_EQ(writer->ValueOf(3), (TypedValue{Kind::DateTime, kMarch5th2024}));
}

}  // namespace
}  // namespace rowsmith
