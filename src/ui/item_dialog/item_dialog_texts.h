#pragma once
// The item dialog's fixed texts (UTF-8).
#include <string_view>

namespace rowsmith::item_dialog_text {

inline constexpr std::string_view kTitle = "項目の詳細";
// A number box of the seventeen types' own fields holds no whole number.
inline constexpr std::string_view kNotANumber = "整数を入力して下さい。";
// 項目の変更 with no row of the item list selected.
inline constexpr std::string_view kNothingToEdit = "変更する項目を選択してください。";
// 項目の変更 on an item whose code names no type: "項目番号N（コードC）…".
inline constexpr std::string_view kNoTypeToEdit =
    "の種類は不明なため、変更できる設定がありません。";
// The entry of a drop-down that leaves a key at what its type takes by default.
inline constexpr std::string_view kTypeDefault = "（種類による既定）";
// The accessible name of the line that tells what is wrong.
inline constexpr std::string_view kProblemName = "入力の誤り";

}  // namespace rowsmith::item_dialog_text
