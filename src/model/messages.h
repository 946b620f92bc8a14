#pragma once
// The fixed texts the core shows to the user, UTF-8, character for character
// as the window has always shown them. Texts with %s quote a name.
#include <string_view>

namespace rowsmith::msg {

// A generation run.
inline constexpr std::string_view kRecordCountBelowOne =
    "レコード数は1以上の値を設定してください。";
inline constexpr std::string_view kItemCountBelowOne = "項目数は1以上の値を設定してください。";
inline constexpr std::string_view kSizeOverLimit = "ファイルサイズは1TB以下に設定して下さい。";
inline constexpr std::string_view kSizeOverText = "サイズオーバー";
inline constexpr std::string_view kFileNameEmpty = "ファイル名を入力して下さい。";
inline constexpr std::string_view kOverwriteQuestion =
    "【%s】がすでに存在します。\n\n上書きしますか？";
inline constexpr std::string_view kOutputOpenFailed = "出力ファイルオープンに失敗しました。";
inline constexpr std::string_view kGenerationError = "データ作成中にエラーが発生しました。";
inline constexpr std::string_view kGenerationDone = "【%s】を作成しました。";
inline constexpr std::string_view kCancelled = "キャンセルしました。";
inline constexpr std::string_view kButtonStart = "データ作成";
inline constexpr std::string_view kButtonCancel = "キャンセル";
inline constexpr std::string_view kOutputNameTooLong =
    "ファイル名が長すぎます。\n\nドライブと拡張子を含めて255バイト以内にして下さい。";
inline constexpr std::string_view kOutOfMemory =
    "メモリが不足しているため、データを作成できません。";
inline constexpr std::string_view kRunTablesOverLimit =
    "日付の表に%sMBのメモリが必要なため、データを作成できません（上限%sMB）。\n\n"
    "日付（範囲）・日時（範囲）・生年月日の項目の期間を短くするか、"
    "同じ期間と書式にそろえて下さい。";

// What a run adds to the texts above: why it refuses an output, and the
// detail under a failed or cancelled run's message.
inline constexpr std::string_view kOutputIsSettingsFile =
    "出力ファイル【%s】は、実行中の設定ファイル【%s】と同じファイルです。\n\n"
    "設定ファイルを上書きしないよう、別の出力ファイル名を指定して下さい。";
inline constexpr std::string_view kPartialFileKept =
    "途中までのファイル【%s】（%sバイト）が残っています。";
inline constexpr std::string_view kStandardOutputName = "標準出力";
// The window offers to make a missing output folder.
inline constexpr std::string_view kCreateFolderQuestion =
    "出力先のフォルダ【%s】がありません。\n\n作成しますか？";

// Writing a data file or a settings file.
inline constexpr std::string_view kWriteError = "ファイルへの書き込みエラーです。";

// The settings file.
inline constexpr std::string_view kSettingsOpenForWriteFailed =
    "ファイルのオープンに失敗しました。";
inline constexpr std::string_view kSettingsSaved = "設定内容を保存しました。";
inline constexpr std::string_view kSettingsCannotOpen = "設定ファイルが開けません。";
inline constexpr std::string_view kSettingsPreviousVersion = "旧バージョンの設定ファイルです。";
inline constexpr std::string_view kSettingsNoHeaderQuestion =
    "定義ファイルではありません。\n\n旧バージョンの定義ファイルの場合、強制的に開きますか?";
inline constexpr std::string_view kSettingsOpened = "設定内容を開きました。";
inline constexpr std::string_view kSettingsOpenedUpgrade =
    "設定内容を開きました。\n\n設定内容を保存すると最新の定義ファイルとなります。";

}  // namespace rowsmith::msg
