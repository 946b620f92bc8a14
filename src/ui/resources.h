#pragma once

namespace rowsmith {

// Registers the templates, menu and icon compiled into the window library.
// Safe to call more than once.
void InitResources();

// Resource paths.
inline constexpr char kMainDialogTemplate[] = ":/rowsmith/dialog_102.json";
inline constexpr char kAboutDialogTemplate[] = ":/rowsmith/dialog_100.json";
inline constexpr char kMainMenuTemplate[] = ":/rowsmith/menu_130.json";
inline constexpr char kProgramIcon[] = ":/rowsmith/icon_128.svg";

}  // namespace rowsmith
