#pragma once
// The window's own fixed texts (UTF-8), character for character.
#include <string_view>

namespace rowsmith::ui_text {

inline constexpr std::string_view kWindowTitle = "ロウスミス";
inline constexpr std::string_view kMessageCaption = "ROWSMITH";

// Item editor refusals.
inline constexpr std::string_view kItemNoBelowOne = "項目番号は1以上の値を設定して下さい。";
inline constexpr std::string_view kItemNoInUse = "指定した項目番号はすでに設定済みです。";
inline constexpr std::string_view kItemTableFull = "設定できる項目は1000個までです。";
inline constexpr std::string_view kNothingToDelete = "削除する項目を選択してください。";

// Window commands refused during a run.
inline constexpr std::string_view kExitDuringRun = "処理中は終了できません。";
inline constexpr std::string_view kClearDuringRun = "処理中はクリアできません。";

// Label boxes and the captions the size display and editor use.
inline constexpr std::string_view kStringLabel = "文字列（100バイトまで）";
inline constexpr std::string_view kDataLenLabel = "データ長";
inline constexpr std::string_view kInitValueLabel = "初期値";
inline constexpr std::string_view kIncrementLabel = "増分値";
inline constexpr std::string_view kSizeSample = "000 G 000 M 000 K 000 B";

// Accessible names of controls that have no label of their own.
inline constexpr std::string_view kRecordCountName = "レコード数";
inline constexpr std::string_view kOutputNameName = "ファイル名";
inline constexpr std::string_view kSizeEstimateName = "ファイルサイズ（推定）";
inline constexpr std::string_view kDataTypeName = "データの種類";
inline constexpr std::string_view kItemListName = "項目一覧";
inline constexpr std::string_view kProgressName = "進行状況";

// Messages of our own, for failures only this desktop version can meet.
inline constexpr std::string_view kRunStartFailed = "データ作成を開始できませんでした。";
inline constexpr std::string_view kBrowsedNameNotCp932 =
    "選択したファイル名には、使用できない文字が含まれています。";
// A file dialog shows bytes that are not UTF-8 as "�" and gives back a name
// that is not the file's (%s: the name as the dialog gave it).
inline constexpr std::string_view kOpenNameNotCarried =
    "選択したファイルの名前には UTF-8 として読めない文字が含まれているため、"
    "ファイルの選択画面からは開けません。\n\n【%s】\n\n"
    "このファイルは、起動するときにコマンドラインで指定すると開けます。";
inline constexpr std::string_view kSaveNameNotCarried =
    "選択したファイルの名前には UTF-8 として読めない文字が含まれているため、"
    "ファイルの選択画面からは保存できません。何も書き込んでいません。\n\n【%s】\n\n"
    "別の名前を選んでください。";

// The progress bar's tooltip during a run: records written, rate, time left.
inline constexpr std::string_view kRecordsWritten = "書き込み済み %1 レコード";
inline constexpr std::string_view kRate = "%1 MB/s";
inline constexpr std::string_view kTimeLeft = "残り %1";
inline constexpr std::string_view kTimeLeftUnknown = "--:--";
inline constexpr std::string_view kFiguresSeparator = "　";

// Told next to a box that left out typed characters.
inline constexpr std::string_view kCharactersRefused =
    "Shift_JIS（コードページ932）で表せない文字は入力できません。";
inline constexpr std::string_view kDigitsOnly = "この欄には数字（0～9）だけを入力できます。";

// File dialogs: their captions, then names and filters.
inline constexpr std::string_view kSaveSettingsCaption = "設定内容の保存";
inline constexpr std::string_view kOpenSettingsCaption = "設定内容を開く";
inline constexpr std::string_view kBrowseOutputCaption = "出力ファイルの選択";
inline constexpr std::string_view kSettingsDefaultName = "ROWSMITH.ini";
inline constexpr std::string_view kSettingsSuffix = "ini";
inline constexpr std::string_view kSettingsFilter = "設定ファイル(*.ini)";
inline constexpr std::string_view kAllFilesFilter = "全て(*.*)";
inline constexpr std::string_view kBrowseFilter = "すべてのファイル(*.*)";

}  // namespace rowsmith::ui_text
