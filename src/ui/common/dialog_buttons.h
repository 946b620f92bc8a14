#pragma once
// The OK and キャンセル buttons of the program's own dialogs: OK is the
// default button (Enter), キャンセル and Esc reject.
class QDialog;
class QDialogButtonBox;
class QPushButton;

namespace rowsmith {

// Made as a child of `dialog` and connected to its accept and reject.
QDialogButtonBox* MakeOkCancelButtons(QDialog* dialog);

// The OK button of such a box.
QPushButton* OkButton(const QDialogButtonBox* buttons);

}  // namespace rowsmith
