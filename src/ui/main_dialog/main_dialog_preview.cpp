// "プレビュー(&P)" in the 表示 menu: one preview window, shown again when asked
// for again, following every change of the set-up while it is open.
#include "ui/main_dialog/main_dialog.h"
#include "ui/preview/preview_window.h"

namespace rowsmith {

void CROWSMITHDlg::OnPreview() {
  if (!preview_) {
    preview_ = new PreviewWindow([this] { return TakeSnapshot(); }, this);
    connect(this, &CROWSMITHDlg::SetupChanged, preview_, &PreviewWindow::OnSetupChanged);
  }
  preview_->show();
  preview_->raise();
  preview_->activateWindow();
}

}  // namespace rowsmith
