#pragma once
// The value writers of each family of types, one file each.
#include <memory>
#include <optional>
#include <vector>

#include "types/character_pool.h"
#include "types/value_writer.h"
#include "model/problem_characters.h"

namespace rowsmith {

std::unique_ptr<ValueWriter> MakeIntegerWriter(const ItemDef& item, const ValueContext& context);
std::unique_ptr<ValueWriter> MakeDecimalWriter(const ItemDef& item, const ValueContext& context);
std::unique_ptr<ValueWriter> MakeDateRangeWriter(const ItemDef& item, const ValueContext& context);
std::unique_ptr<ValueWriter> MakeDateTimeRangeWriter(const ItemDef& item,
                                                     const ValueContext& context);
std::unique_ptr<ValueWriter> MakeChoiceWriter(const ItemDef& item, const ValueContext& context);
std::unique_ptr<ValueWriter> MakeRandomStringWriter(const ItemDef& item,
                                                    const ValueContext& context);
std::unique_ptr<ValueWriter> MakeProblemCharWriter(const ItemDef& item,
                                                   const ValueContext& context);
// Lengths in bytes that the characters cannot make in `encoding` (see CheckValues).
std::optional<ParamProblem> CheckRandomStringLengths(const ItemDef& item, Encoding encoding);
std::optional<ParamProblem> CheckProblemCharLengths(const ItemDef& item, Encoding encoding);

// The characters of a problem set in `encoding`, one pool per set ("mixed":
// every set that fits the encoding), for 問題文字 and for `inject`.
std::vector<CharacterPool> ProblemCharacterPools(ProblemSet set, Encoding encoding);
// 氏名 and its readings, 姓, 名.
std::unique_ptr<ValueWriter> MakePersonNameWriter(const ItemDef& item, const ValueContext& context);
std::unique_ptr<ValueWriter> MakeGenderWriter(const ItemDef& item, const ValueContext& context);
std::unique_ptr<ValueWriter> MakeBirthDateWriter(const ItemDef& item, const ValueContext& context);
std::unique_ptr<ValueWriter> MakeAgeWriter(const ItemDef& item, const ValueContext& context);
// Ages that reach before 0001-01-01 at the run's moment (see CheckValues).
std::optional<ParamProblem> CheckBirthDates(const ItemDef& item, const ValueContext& context);
std::unique_ptr<ValueWriter> MakeMailWriter(const ItemDef& item, const ValueContext& context);
// 郵便番号（実在） to 住所（カナ）.
std::unique_ptr<ValueWriter> MakeAddressWriter(const ItemDef& item, const ValueContext& context);
std::unique_ptr<ValueWriter> MakeLandlineWriter(const ItemDef& item, const ValueContext& context);
std::unique_ptr<ValueWriter> MakeMobileWriter(const ItemDef& item, const ValueContext& context);

}  // namespace rowsmith
