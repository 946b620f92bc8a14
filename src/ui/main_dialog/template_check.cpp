/*
 * Reads the main dialog, menu and about-box templates in that order and returns the first fault
 * reported, or nothing when all three read cleanly.
 */
#include "ui/main_dialog/template_check.h"

#include "ui/main_dialog/window_resources.h"
#include "ui/templates/dialog_template.h"

namespace rowsmith {

std::optional<TemplateFault> CheckWindowTemplates() {
  std::optional<TemplateFault> fault = ReadDialogTemplate(kMainDialogTemplate).fault;
  if (!fault) fault = ReadMenuTemplate(kMainMenuTemplate).fault;
  if (!fault) fault = ReadDialogTemplate(kAboutDialogTemplate).fault;
  return fault;
}

}  // namespace rowsmith
