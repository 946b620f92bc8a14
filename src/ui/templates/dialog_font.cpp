#include "ui/templates/dialog_font.h"

namespace rowsmith {

QFont DialogFont(const DialogTemplate& dialog) {
  QFont font(dialog.fontFamily, dialog.fontPointSize);
  // Should the family be missing, fall back to whatever the system offers for Japanese.
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace rowsmith
