#pragma once
// The start-up check of every template the window is built from.
#include <optional>

#include "ui/templates/template_fault.h"

namespace rowsmith {

// The first fault in the main window's, the menu's or the about box's template.
std::optional<TemplateFault> CheckWindowTemplates();

}  // namespace rowsmith
