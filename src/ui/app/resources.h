#pragma once
#include "ui/main_dialog/control_ids.h"
#include "ui/templates/dialog_template.h"

namespace rowsmith {

// Registers the templates, menu and icon compiled into the window library.
// Safe to call more than once.
void InitResources();

// The templates, each with the ids the code looks up in it.
inline constexpr TemplateResource kMainDialogTemplate{":/rowsmith/dialog_102.json",
                                                      id::kMainDialogControls};
inline constexpr TemplateResource kAboutDialogTemplate{":/rowsmith/dialog_100.json",
                                                       id::kAboutDialogControls};
inline constexpr TemplateResource kMainMenuTemplate{":/rowsmith/menu_130.json",
                                                    id::kMainMenuCommands};
inline constexpr char kProgramIcon[] = ":/rowsmith/icon_128.svg";

}  // namespace rowsmith
