// The seventeen original types. FieldValueGenerator writes their values
// itself for now, so their rows have no writer; the rest of what the program
// asks of a type is here.
#include <algorithm>

#include "model/data_type.h"
#include "model/item_def.h"
#include "types/common_params.h"
#include "types/families.h"

namespace rowsmith {
namespace {

// Serial numbers: at most their data length, at least one digit.
size_t LongestSerial(const ItemDef& item) {
  // With nDataLen 0 this gives 1, with 5 it gives 5, and with 12 it gives 9, so the size reported
  // through longestNumber always lies between 1 and 9.
  return static_cast<size_t>(std::clamp(item.nDataLen, 1, 9));
}

std::vector<KeyedText> ItemString(const ItemDef& item) {
  // One entry with an empty key that holds the item's own text; 文字列 hands it out through
  // verbatimTexts.
  return {{"", item.szText}};
}

// Serial rows add longestNumber and the serial boxes to the common parameters; like every row
// here, they set no writer.
constexpr TypeRow Serial(int32_t code, std::string_view name, std::string_view summary) {
  return {.code = code,
          .name = name,
          .params = kCommonParams,
          .summary = summary,
          .longestNumber = &LongestSerial,
          .boxes = ItemBoxes::Serial};
}

// A plain row sets only code, name, common parameters and summary; every other member keeps its
// default.
constexpr TypeRow Plain(int32_t code, std::string_view name, std::string_view summary) {
  return {.code = code, .name = name, .params = kCommonParams, .summary = summary};
}

// One row per code; DT_STRING is spelled out because it alone carries verbatimTexts and the string
// boxes.
constexpr std::array kRows{
    Serial(DT_SERIAL, "連番", "serial number (data length, initial value, increment)"),
    Serial(DT_SERIAL_FIXED, "連番(固定長)", "serial number zero-padded to the data length"),
    Plain(DT_PHONE, "電話番号", "03-NNNN-NNNN from the record number"),
    Plain(DT_POSTAL, "郵便番号", "NNN-NNNN from the record number"),
    Plain(DT_DATE1, "日付1(YYYY/MM/DD)", "the current date"),
    Plain(DT_DATE2, "日付2(YYYYMMDD)", "the current date"),
    Plain(DT_TIME1, "時間1(HH:MM:SS)", "the current time"),
    Plain(DT_TIME2, "時間2(HHMMSS)", "the current time"),
    Plain(DT_DATETIME1, "日時1(YYYY/MM/DD HH:MM:SS)", "the current date and time"),
    Plain(DT_DATETIME2, "日時2(YYYYMMDDHHMMSS)", "the current date and time"),
    TypeRow{.code = DT_STRING,
            .name = "文字列",
            .params = kCommonParams,
            .summary = "the item's string (up to 100 bytes)",
            .verbatimTexts = &ItemString,
            .boxes = ItemBoxes::String},
    Plain(DT_HIRAGANA, "ひらがな", "a row of hiragana"),
    Plain(DT_KATAKANA, "全角カナ", "a row of katakana"),
    Plain(DT_HALF_KANA, "半角カナ", "a row of half-width katakana"),
    Plain(DT_FULL_ALNUM, "全角英数", "a row of full-width letters or digits"),
    Plain(DT_HALF_ALNUM, "半角英数", "a row of letters or digits"),
    Plain(DT_PREFECTURE, "都道府県", "a prefecture name in turn"),
};

}  // namespace

// The span views the namespace-scope array, so it stays valid for the whole run.
std::span<const TypeRow> OriginalTypeRows() {
  return kRows;
}

}  // namespace rowsmith
