// 出力オプション: the options of the set-up beyond the window's boxes.
#include "ui/main_dialog/main_dialog.h"
#include "ui/output_options/output_options_dialog.h"

namespace rowsmith {

void CROWSMITHDlg::OnOutputOptions() {
  auto* dialog = new OutputOptionsDialog(settings_.setup.options, this);
  connect(dialog, &QDialog::finished, this, [this, dialog](int result) {
    if (result == QDialog::Accepted) {
      settings_.setup.options = dialog->Options();
      emit SetupChanged();
      UpdateSizeEstimateOfValues();
    }
    dialog->deleteLater();
  });
  dialog->open();
}

}  // namespace rowsmith
