/*
 * Builds the about box from its dialog template: caption, font, controls, then layout. Icon
 * controls get the program icon at 32 by 32 pixels, and the OK button, found by its id, accepts
 * the dialog and takes the focus.
 */
#include "ui/main_dialog/about_dialog.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "ui/main_dialog/control_ids.h"
#include "ui/main_dialog/window_resources.h"
#include "ui/templates/dialog_builder.h"
#include "ui/templates/dialog_font.h"

namespace rowsmith {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  const DialogTemplate dialog = LoadDialogTemplate(kAboutDialogTemplate);
  setWindowTitle(dialog.caption);
  setFont(DialogFont(dialog));
  const BuiltDialog built = BuildControls(dialog, this);
  // built.inOrder follows dialog.controls index for index, which this loop relies on.
  for (qsizetype i = 0; i < dialog.controls.size(); ++i) {
    if (dialog.controls[i].kind == "icon") {
      static_cast<QLabel*>(built.inOrder[i])->setPixmap(QIcon(kProgramIcon).pixmap(32, 32));
    }
  }
  auto* ok = static_cast<QPushButton*>(built.byId.value(id::kAboutOk));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  ok->setFocus();
  LayOutControls(dialog, built, this, {});
}

}  // namespace rowsmith
