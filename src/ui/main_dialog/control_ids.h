#pragma once
// The numeric ids of the main dialog's controls and menu commands. The dialog
// template in res/ uses the same numbers; handlers find their controls by them.
// Each id the code uses is in one of the lists at the end, which the reading of
// the templates checks: the id must be in its template exactly once.

namespace rowsmith::id {

// Format buttons (push-like radio buttons).
inline constexpr int kFormatCsv = 1027;
inline constexpr int kFormatText = 1028;

// Mode buttons: CSV row, then text row.
inline constexpr int kModeCsvEasy = 1004;
inline constexpr int kModeCsvOptions = 1005;
inline constexpr int kModeTextZero = 1010;
inline constexpr int kModeTextSpace = 1011;
inline constexpr int kModeTextRandom = 1012;
inline constexpr int kModeTextItems = 1026;
inline constexpr int kNoQuotes = 1019;

// Counts, output name and the size display.
inline constexpr int kRecordCount = 1000;
inline constexpr int kItemCount = 1001;
inline constexpr int kOutputName = 1003;
inline constexpr int kBrowse = 1016;
inline constexpr int kSizeEstimate = 1009;
inline constexpr int kItemCountLabel = 1029;

// Item editor.
inline constexpr int kItemNo = 1008;
inline constexpr int kItemNoLabel = 1030;
inline constexpr int kDataType = 1015;
inline constexpr int kDataLen = 1021;
inline constexpr int kInitValue = 1022;
inline constexpr int kIncrement = 1023;
inline constexpr int kString = 1013;
inline constexpr int kStringLabel = 1017;
inline constexpr int kDataLenLabel = 1020;
inline constexpr int kInitValueLabel = 1024;
inline constexpr int kIncrementLabel = 1025;
inline constexpr int kSetItem = 1006;
inline constexpr int kDeleteItem = 1014;
inline constexpr int kItemList = 1007;

// Run, clear and exit.
inline constexpr int kGenerate = 1002;
inline constexpr int kProgress = 1018;
inline constexpr int kClear = 1031;
inline constexpr int kExit = 2;

// Menu 130 commands.
inline constexpr int kMenuExit = 32773;
inline constexpr int kMenuSaveSettings = 32774;
inline constexpr int kMenuOpenSettings = 32775;
inline constexpr int kMenuAbout = 32776;
inline constexpr int kMenuPreview = 32777;
inline constexpr int kMenuEditItem = 32778;
inline constexpr int kMenuOutputOptions = 32779;

// The about box's OK button.
inline constexpr int kAboutOk = 1;

// What the code looks up, by template.
inline constexpr int kMainDialogControls[] = {
    kFormatCsv,      kFormatText,     kModeCsvEasy,   kModeCsvOptions, kModeTextZero,
    kModeTextSpace,  kModeTextRandom, kModeTextItems, kNoQuotes,       kRecordCount,
    kItemCount,      kOutputName,     kBrowse,        kSizeEstimate,   kItemCountLabel,
    kItemNo,         kItemNoLabel,    kDataType,      kDataLen,        kInitValue,
    kIncrement,      kString,         kStringLabel,   kDataLenLabel,   kInitValueLabel,
    kIncrementLabel, kSetItem,        kDeleteItem,    kItemList,       kGenerate,
    kProgress,       kClear,          kExit};
inline constexpr int kMainMenuCommands[] = {kMenuExit,         kMenuSaveSettings, kMenuOpenSettings,
                                            kMenuAbout,        kMenuPreview,      kMenuEditItem,
                                            kMenuOutputOptions};
inline constexpr int kAboutDialogControls[] = {kAboutOk};

}  // namespace rowsmith::id
