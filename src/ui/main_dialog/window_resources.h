#pragma once
#include "ui/main_dialog/control_ids.h"
#include "ui/templates/dialog_template.h"

namespace rowsmith {

// The templates of the main window, its menu and its about box, each with the
// ids the code looks up in it.
inline constexpr TemplateResource kMainDialogTemplate{":/rowsmith/dialog_102.json",
                                                      id::kMainDialogControls};
inline constexpr TemplateResource kAboutDialogTemplate{":/rowsmith/dialog_100.json",
                                                       id::kAboutDialogControls};
inline constexpr TemplateResource kMainMenuTemplate{":/rowsmith/menu_130.json",
                                                    id::kMainMenuCommands};
inline constexpr char kProgramIcon[] = ":/rowsmith/icon_128.svg";

}  // namespace rowsmith
