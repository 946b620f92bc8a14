#pragma once
// The preview window's texts (UTF-8).
#include <string_view>

namespace rowsmith::preview_text {

inline constexpr std::string_view kWindowTitle = "プレビュー - ロウスミス";
inline constexpr std::string_view kCountLabel = "表示するレコード数(&N):";
inline constexpr std::string_view kCopyButton = "コピー(&C)";
inline constexpr std::string_view kCloseButton = "閉じる";

inline constexpr std::string_view kBytesHeader = "バイト数";
// %1: the encoding, %2: the line end, as the 出力オプション dialog says them.
inline constexpr std::string_view kBytesHeaderTip = "改行（%2）を除いたレコードのバイト数（%1）";
inline constexpr std::string_view kLineHeader = "レコード";
// The length of a record that goes on beyond the preview.
inline constexpr std::string_view kAtLeastBytes = "%1以上";
// A CSV column's header: its number and, under it, its cell of the header line.
inline constexpr std::string_view kHeaderCellTip = "見出し行（ファイルの1行目）の%1列目";

// %1: records, %2: the encoding and line end.
inline constexpr std::string_view kShownCsv = "先頭の%1レコード（CSV形式、%2）";
inline constexpr std::string_view kShownCsvHeader =
    "先頭の%1レコード（CSV形式、%2）。1行目の見出し行は列の見出しに示しています。";
inline constexpr std::string_view kShownText =
    "先頭の%1レコード（テキスト形式、%2、上の目盛りはバイト位置）";
// Text records in an encoding where characters take more bytes than cells.
inline constexpr std::string_view kWideCells =
    "文字はそのバイト数の幅に描いているため、文字の後に隙間があります。";
inline constexpr std::string_view kShape = "%1、改行 %2";
inline constexpr std::string_view kShownCut =
    "レコードが長いため、先頭の%1バイトまでを表示しています。";

// The ruler's fields: "項目番号2（都道府県）：9〜18バイト目（10バイト）".
inline constexpr std::string_view kFieldName = "項目番号%1（%2）";
inline constexpr std::string_view kFieldExtent = "%1：%2〜%3バイト目（%4バイト）";
inline constexpr std::string_view kFieldFrom = "%1：%2バイト目から（長さは値による）";
inline constexpr std::string_view kListSeparator = "、";

// Accessible names and descriptions.
inline constexpr std::string_view kCountName = "表示するレコード数";
inline constexpr std::string_view kTableName = "プレビュー";
inline constexpr std::string_view kStatusName = "プレビューの内容";
inline constexpr std::string_view kCopyDescription = "表示中のレコードをテキストとしてコピーします";
inline constexpr std::string_view kRulerName = "バイト位置の目盛り";
inline constexpr std::string_view kRulerFields = "バイト位置の目盛り。項目の位置：%1";

}  // namespace rowsmith::preview_text
