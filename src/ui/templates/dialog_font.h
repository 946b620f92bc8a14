#pragma once
#include <QFont>

#include "ui/templates/dialog_template.h"

namespace rowsmith {

// The font a dialog template names, at its point size.
QFont DialogFont(const DialogTemplate& dialog);

}  // namespace rowsmith
