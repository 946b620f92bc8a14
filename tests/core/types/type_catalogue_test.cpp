// The catalogue as the rest of the program relies on it: every row found by
// its code, the codes kept for types to come left free, and what a row must
// answer for the run to use it.
#include "types/type_catalogue.h"

#include <gtest/gtest.h>

#include "model/data_type.h"
#include "types/param_check.h"

namespace rowsmith {
namespace {

// The type list, --list-types and the man page show the catalogue as it is.
TEST(TypeCatalogue, IsInCodeOrderWithTheSeventeenFirst) {
  const auto types = TypeCatalogue();
  for (size_t i = 0; i < 17; ++i) EXPECT_EQ(types[i].code, static_cast<int32_t>(i + 1));
  for (size_t i = 1; i < types.size(); ++i) EXPECT_LT(types[i - 1].code, types[i].code) << i;
}

TEST(TypeCatalogue, EveryRowIsFoundByItsCodeAndStandsOnItsDefaults) {
  for (const TypeRow& row : TypeCatalogue()) {
    EXPECT_EQ(FindType(row.code), &row) << row.code;
    EXPECT_FALSE(row.code >= kFirstReservedCode && row.code <= kLastReservedCode) << row.code;
    // 選択肢 alone has a key without a default: its choices.
    if (row.code != DT_CHOICE) {
      EXPECT_FALSE(ReadParamLine(row.code, "").problem) << row.code;
    }
    // Every type writes through its row.
    EXPECT_NE(row.makeWriter, nullptr) << row.code;
    // A row's own problem set is one of its keys.
    if (!row.problemSetKey.empty()) {
      EXPECT_NE(FindParam(row.code, row.problemSetKey), nullptr) << row.code;
    }
    // The item dialog saves every key: none twice.
    for (size_t i = 0; i < row.params.size(); ++i) {
      for (size_t j = i + 1; j < row.params.size(); ++j) {
        EXPECT_NE(row.params[i].key, row.params[j].key) << row.code;
      }
    }
  }
}

TEST(TypeCatalogue, CodesWithoutARowAreFoundAsSuch) {
  const int32_t unknown = FirstCodeWithoutType();
  EXPECT_GT(unknown, 0);
  EXPECT_EQ(FindType(unknown), nullptr);
  EXPECT_NE(FindType(unknown - 1), nullptr);
  for (int32_t code : {0, -1, kFirstReservedCode, kLastReservedCode, INT32_MAX, INT32_MIN}) {
    EXPECT_EQ(FindType(code), nullptr) << code;
  }
}

// What the run asks of a type, answered by the rows rather than by code ranges.
TEST(TypeCatalogue, RowsAnswerForTheirTypes) {
  EXPECT_TRUE(IsNumberType(DT_SERIAL));
  EXPECT_TRUE(IsNumberType(DT_SERIAL_FIXED));
  EXPECT_TRUE(IsNumberType(DT_INTEGER));
  EXPECT_TRUE(IsNumberType(DT_DECIMAL));
  EXPECT_FALSE(IsNumberType(DT_PHONE));
  EXPECT_FALSE(IsNumberType(DT_DATE_RANGE));
  EXPECT_FALSE(IsNumberType(FirstCodeWithoutType()));
  EXPECT_EQ(FindType(DT_SERIAL)->boxes, ItemBoxes::Serial);
  EXPECT_EQ(FindType(DT_STRING)->boxes, ItemBoxes::String);
  EXPECT_EQ(FindType(DT_INTEGER)->boxes, ItemBoxes::None);
  EXPECT_NE(FindType(DT_STRING)->verbatimTexts, nullptr);
  EXPECT_NE(FindType(DT_CHOICE)->verbatimTexts, nullptr);
  EXPECT_EQ(FindType(DT_FULL_NAME)->verbatimTexts, nullptr);
  EXPECT_EQ(FindType(DT_INTEGER)->group, GroupKind::None);
}

}  // namespace
}  // namespace rowsmith
