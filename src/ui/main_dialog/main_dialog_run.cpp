// The button "データ作成": starting a run on its own thread, and cancelling it.
//
// A run works on a copy of the window's Setup taken here and shares only the
// busy flag with the window. Everything stays usable during a run; edits, mode changes and an
// opened settings file change the window and the next run, never this one.
#include <QAbstractButton>

#include "model/messages.h"
#include "platform/count_text.h"
#include "platform/stop_request.h"
#include "ui/common/qt_text.h"
#include "ui/common/window_prompt.h"
#include "ui/common/window_texts.h"
#include "ui/main_dialog/control_ids.h"
#include "ui/main_dialog/main_dialog.h"

namespace rowsmith {

void CROWSMITHDlg::OnGenerate() {
  QAbstractButton* button = Button(id::kGenerate);
  if (settings_.bBusy.load() != 0) {
    // Cancel: the run stops after the record it is writing and reports. The
    // stop request also ends a write that waits on a pipe or FIFO whose reader
    // has stopped reading, which the busy flag alone cannot reach.
    button->setText(ToQString(msg::kButtonStart));
    settings_.bBusy.store(0);
    RaiseStopRequest(0);
    return;
  }
  // A cancelled run may still be finishing its record; it must end before another starts.
  if (worker_->IsAlive()) return;

  button->setText(ToQString(msg::kButtonCancel));
  ClearStopRequest();
  settings_.bBusy.store(1);
  const Setup setup = TakeSnapshot();
  runHost_->ExpectRecords(ParseCount(setup.recordCountText));
  RunEnvironment environment{clock_, drives_};
  environment.offerToMakeFolder = true;
  environment.keyNaming = KeyNaming::LabelAndKey;
  if (!worker_->Start(setup, settings_.bBusy, environment,
                      [this](const RunResult& result) { OnRunEnded(result); })) {
    button->setText(ToQString(msg::kButtonStart));
    settings_.bBusy.store(0);
    prompt_.ShowMessage(ui_text::kRunStartFailed, MessageIcon::Error);
  }
}

void CROWSMITHDlg::OnRunEnded(const RunResult& result) {
  if (!result.completedName.empty()) settings_.szOutPath = result.completedName;
  if (closeWhenRunEnds_) close();
}

}  // namespace rowsmith
