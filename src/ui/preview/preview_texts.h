#pragma once
// The preview window's texts (UTF-8).
#include <string_view>

namespace rowsmith::preview_text {

inline constexpr std::string_view kWindowTitle = "プレビュー - ロウスミス";
inline constexpr std::string_view kCountLabel = "表示するレコード数(&N):";
inline constexpr std::string_view kCopyButton = "コピー(&C)";
inline constexpr std::string_view kCloseButton = "閉じる";

inline constexpr std::string_view kBytesHeader = "バイト数";
inline constexpr std::string_view kBytesHeaderTip = "改行（CR LF）を除いたレコードのバイト数";
inline constexpr std::string_view kLineHeader = "レコード";
// The length of a record that goes on beyond the preview.
inline constexpr std::string_view kAtLeastBytes = "%1以上";

inline constexpr std::string_view kShownCsv = "先頭の%1レコード（CSV形式）";
inline constexpr std::string_view kShownText =
    "先頭の%1レコード（テキスト形式、上の目盛りはバイト位置）";
inline constexpr std::string_view kShownCut =
    "レコードが長いため、先頭の%1バイトまでを表示しています。";

// Accessible names and descriptions.
inline constexpr std::string_view kCountName = "表示するレコード数";
inline constexpr std::string_view kTableName = "プレビュー";
inline constexpr std::string_view kStatusName = "プレビューの内容";
inline constexpr std::string_view kCopyDescription = "表示中のレコードをテキストとしてコピーします";
inline constexpr std::string_view kRulerName = "バイト位置の目盛り";

}  // namespace rowsmith::preview_text
