#pragma once
// The rows of each family of types, one file each, and what families share.
#include <span>
#include <vector>

#include "model/problem_characters.h"
#include "platform/encoding.h"
#include "types/character_pool.h"
#include "types/type_row.h"
#include "types/value_writer.h"

namespace rowsmith {

std::span<const TypeRow> SerialRows();            // 連番, 連番(固定長)
std::span<const TypeRow> RecordDigitRows();       // 電話番号, 郵便番号
std::span<const TypeRow> ClockTextRows();         // 日付, 時間 and 日時 of the clock
std::span<const TypeRow> FixedTextRows();         // 文字列 and the row tables
std::span<const TypeRow> NumberRows();            // 整数, 小数
std::span<const TypeRow> DateRangeRows();         // 日付（範囲）, 日時（範囲）
std::span<const TypeRow> ChoiceRows();            // 選択肢
std::span<const TypeRow> RandomStringRows();      // ランダム文字列
std::span<const TypeRow> PersonNameRows();        // 氏名 and its readings, 姓, 名, 性別
std::span<const TypeRow> BirthDateRows();         // 生年月日, 年齢
std::span<const TypeRow> MailAddressRows();       // メールアドレス
std::span<const TypeRow> AddressRows();           // 郵便番号（実在） to 住所（カナ）
std::span<const TypeRow> PhoneNumberRows();       // 電話番号（固定）, 携帯電話番号
std::span<const TypeRow> ProblemCharacterRows();  // 問題文字

// The characters of a problem set in `encoding`, one pool per set ("mixed":
// every set that fits the encoding), for 問題文字 and for `inject`.
std::vector<CharacterPool> ProblemCharacterPools(ProblemSet set, Encoding encoding);

}  // namespace rowsmith
