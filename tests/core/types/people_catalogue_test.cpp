// The person and address types in the catalogue: their codes and names, and
// the parameters the run relies on, read and refused as the item dialog and a
// settings file read them.
#include <gtest/gtest.h>

#include "types/param_check.h"
#include "types/type_catalogue.h"

namespace rowsmith {
namespace {

// The codes from DT_FULL_NAME to DT_MOBILE run without gaps, and names[code - DT_FULL_NAME] pairs
// each code with its name. The array's order must therefore follow the codes: nineteen names for
// nineteen codes.
TEST(PeopleCatalogue, CodesTwentyFourToFortyTwoInOrder) {
  const char* const names[] = {"氏名",
                               "氏名（ひらがな）",
                               "氏名（カタカナ）",
                               "氏名（半角カナ）",
                               "氏名（ローマ字）",
                               "姓",
                               "名",
                               "性別",
                               "生年月日",
                               "年齢",
                               "メールアドレス",
                               "郵便番号（実在）",
                               "都道府県（住所）",
                               "市区町村",
                               "町域",
                               "住所",
                               "住所（カナ）",
                               "電話番号（固定）",
                               "携帯電話番号"};
  for (int32_t code = DT_FULL_NAME; code <= DT_MOBILE; ++code) {
    const TypeInfo* type = FindType(code);
    ASSERT_NE(type, nullptr) << code;
    EXPECT_EQ(type->name, names[code - DT_FULL_NAME]);
    // Every item of them belongs to a group of people or of addresses.
    EXPECT_NE(type->group, GroupKind::None) << code;
    // Every one of these types takes the group key. The group key is how an item names its group
    // of people or addresses.
    EXPECT_NE(FindParam(code, kGroupKey), nullptr) << code;
    // Its defaults are a valid set-up.
    EXPECT_FALSE(ReadParamLine(code, "").problem) << code;
  }
  // FindType's results are dereferenced here without a null check, so these lines expect the codes
  // to be in the catalogue.
  EXPECT_EQ(FindType(DT_MOBILE + 1)->code, DT_PROBLEM_CHARS);   // 問題文字 follows
  EXPECT_EQ(FindType(DT_LANDLINE)->group, GroupKind::Address);  // of the address's prefecture
  EXPECT_EQ(FindType(DT_MOBILE)->group, GroupKind::Person);
  // DT_AGE counts as a number type; DT_BIRTH_DATE does not.
  EXPECT_TRUE(IsNumberType(DT_AGE));
  EXPECT_FALSE(IsNumberType(DT_BIRTH_DATE));
}

// A refused line, with the problem kind and the key that ReadParamLine must name.
struct ParamCase {
  int32_t type;
  const char* line;
  ParamProblem::Kind problem;
  const char* key;
};

class PeopleParams : public ::testing::TestWithParam<ParamCase> {};

TEST_P(PeopleParams, AreRefusedOutsideTheirWordsAndRanges) {
  const ParamCase& c = GetParam();
  const std::optional<ParamProblem> problem = ReadParamLine(c.type, c.line).problem;
  ASSERT_TRUE(problem) << c.line;
  EXPECT_EQ(problem->kind, c.problem) << c.line;
  EXPECT_EQ(problem->key, c.key) << c.line;
}

// Group numbers 0 and 10 both fall outside the range. DT_NAME_ROMAJI takes no sep key, and DT_CITY
// takes no unique key. domains takes only known words, so a free domain list is refused as
// NotWord. building is read as a percentage, so 101 is refused as NotPercent.
INSTANTIATE_TEST_SUITE_P(
    PeopleAndAddresses, PeopleParams,
    ::testing::Values(ParamCase{DT_FULL_NAME, "group=0", ParamProblem::OutOfRange, "group"},
                      ParamCase{DT_LANDLINE, "group=10", ParamProblem::OutOfRange, "group"},
                      ParamCase{DT_NAME_HIRAGANA, "sep=tab", ParamProblem::NotWord, "sep"},
                      ParamCase{DT_NAME_ROMAJI, "case=lower", ParamProblem::NotWord, "case"},
                      ParamCase{DT_NAME_ROMAJI, "sep=half", ParamProblem::UnknownKey, "sep"},
                      ParamCase{DT_GENDER, "form=X", ParamProblem::NotWord, "form"},
                      ParamCase{DT_AGE, "max_age=121", ParamProblem::OutOfRange, "max_age"},
                      ParamCase{DT_BIRTH_DATE, "min_age=60;max_age=59", ParamProblem::AboveMax,
                                "min_age"},
                      ParamCase{DT_MAIL_ADDRESS, "domains=example.com|gmail.com",
                                ParamProblem::NotWord, "domains"},
                      ParamCase{DT_REAL_POSTAL_CODE, "hyphen=2", ParamProblem::NotFlag, "hyphen"},
                      ParamCase{DT_ADDRESS, "building=101", ParamProblem::NotPercent, "building"},
                      ParamCase{DT_ADDRESS_KANA, "kana=hiragana", ParamProblem::NotWord, "kana"},
                      ParamCase{DT_CITY, "unique=1", ParamProblem::UnknownKey, "unique"}));

// For DT_FULL_NAME, sep=full and group=1 are defaults and drop out. For DT_NAME_HALF_KANA the
// default sep is half, so sep=full is kept.
TEST(PeopleParams, DefaultsAreLeftOutOfTheLine) {
  EXPECT_TRUE(ReadParamLine(DT_FULL_NAME, "sep=full;group=1").params.Empty());
  EXPECT_TRUE(ReadParamLine(DT_NAME_HALF_KANA, "sep=half").params.Empty());
  EXPECT_FALSE(ReadParamLine(DT_NAME_HALF_KANA, "sep=full").params.Empty());
}

}  // namespace
}  // namespace rowsmith
