#pragma once
// The value writers of each family of types, one file each.
#include <memory>
#include <optional>
#include <vector>

#include "model/problem_characters.h"
#include "types/character_pool.h"
#include "types/value_writer.h"

namespace rowsmith {

// 連番 and 連番（固定長）.
std::unique_ptr<ValueWriter> MakeSerialWriter(const ItemDef& item, const ValueContext& context);
std::unique_ptr<ValueWriter> MakeFixedSerialWriter(const ItemDef& item,
                                                   const ValueContext& context);
// 電話番号 and 郵便番号 of the record's digits (context.recordDigits).
std::unique_ptr<ValueWriter> MakeRecordPhoneWriter(const ItemDef& item,
                                                   const ValueContext& context);
std::unique_ptr<ValueWriter> MakeRecordPostalWriter(const ItemDef& item,
                                                    const ValueContext& context);
// 日付, 時刻 and 日時 in either layout, of the builder's clock (context.clockTexts).
std::unique_ptr<ValueWriter> MakeClockTextWriter(const ItemDef& item, const ValueContext& context);
// 文字列, and the row tables of kana, alphanumerics and prefectures.
std::unique_ptr<ValueWriter> MakeStringWriter(const ItemDef& item, const ValueContext& context);
std::unique_ptr<ValueWriter> MakeRowTableWriter(const ItemDef& item, const ValueContext& context);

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
