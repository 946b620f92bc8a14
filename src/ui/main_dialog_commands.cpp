// The menu's settings-file commands and the window's smaller commands: exit,
// browse for the output file, clear, and the about box.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include "model/gen_type.h"
#include "platform/cp932.h"
#include "settings/settings_file.h"
#include "ui/control_ids.h"
#include "ui/main_dialog.h"
#include "ui/qt_text.h"
#include "ui/text_box_input.h"
#include "ui/window_prompt.h"
#include "ui/window_texts.h"

namespace rowsmith {
namespace {

// "*.*" means every file on Windows; here that is "*".
FileDialogSpec SettingsFileDialog(FileDialogSpec::Kind kind) {
  // Both settings dialogs offer .ini files first, then every file.
  FileDialogSpec spec;
  spec.kind = kind;
  spec.defaultName = ui_text::kSettingsDefaultName;
  spec.defaultSuffix = ui_text::kSettingsSuffix;
  spec.filters = {{std::string(ui_text::kSettingsFilter), "*.ini"},
                  {std::string(ui_text::kAllFilesFilter), "*"}};
  // Opening requires an existing file, and saving asks before overwriting one.
  spec.mustExist = kind == FileDialogSpec::Kind::Open;
  spec.confirmOverwrite = kind == FileDialogSpec::Kind::Save;
  return spec;
}

FileDialogSpec BrowseDialog() {
  FileDialogSpec spec;
  spec.kind = FileDialogSpec::Kind::Open;
  spec.filters = {{std::string(ui_text::kBrowseFilter), "*"}};
  return spec;
}

}  // namespace

void CROWSMITHDlg::OnSaveSettings() {
  // A cancelled dialog returns no path, and the command then does nothing.
  const auto path = prompt_.ChooseFile(SettingsFileDialog(FileDialogSpec::Kind::Save));
  if (!path) return;
  // The file is written from a snapshot of the window's setup taken at this moment.
  SaveSettingsFile(*path, TakeSnapshot(), prompt_);
}

void CROWSMITHDlg::OnOpenSettings() {
  const auto path = prompt_.ChooseFile(SettingsFileDialog(FileDialogSpec::Kind::Open));
  if (!path) return;
  OpenSettingsFrom(*path);
}

void CROWSMITHDlg::OpenSettingsFrom(const std::string& nativePath) {
  const auto opened = OpenSettingsFile(nativePath, prompt_);
  // When no settings are opened, the window is left unchanged.
  if (!opened) return;
  ApplyOpened(*opened);
}

void CROWSMITHDlg::ApplyOpened(const OpenedSettings& opened) {
  // The boxes, the GenType (only when the file holds one) and the items are applied and the list
  // refreshed before the message, so the window already shows the opened settings while the
  // message is up.
  SetCountBoxText(id::kRecordCount, opened.recordCountText);
  SetCountBoxText(id::kItemCount, opened.itemCountText);
  SetBoxCp932(Edit(id::kOutputName), opened.outputNameText);
  if (opened.genType) RestoreGenType(*opened.genType);
  items_ = opened.items;
  RefreshItemList();
  prompt_.ShowMessage(OpenedMessage(opened.variant), MessageIcon::Information);
}

// Closing is guarded in closeEvent, which every way of closing goes through.
void CROWSMITHDlg::OnExitCommand() {
  close();
}

void CROWSMITHDlg::OnBrowseOutput() {
  QLineEdit* name = Edit(id::kOutputName);
  // The name box stays disabled while the file dialog is open and is re-enabled whether or not a
  // path is chosen.
  name->setEnabled(false);
  const auto path = prompt_.ChooseFile(BrowseDialog());
  name->setEnabled(true);
  if (!path) return;
  // A path that has no CP932 form is refused with a warning, and the box keeps its earlier text.
  if (!Utf8ToCp932(*path)) {
    ShowWarning(ui_text::kBrowsedNameNotCp932);
    return;
  }
  name->setText(QString::fromStdString(*path));
}

void CROWSMITHDlg::OnClearAll() {
  // Clearing is refused while a run's busy flag is set.
  if (settings_.bBusy.load() != 0) {
    ShowWarning(ui_text::kClearDuringRun);
    return;
  }
  SetStartTexts();
  Edit(id::kString)->clear();
  // Index 0 is the first of the seventeen types.
  Combo(id::kDataType)->setCurrentIndex(0);
  items_.Clear();
  RefreshItemList();
  // The current format's handler is run again after the reset, so the mode-dependent state follows
  // nGenType.
  if (IsCsvGenType(settings_.nGenType)) {
    OnFormatCsv();
  } else {
    OnFormatText();
  }
}

void CROWSMITHDlg::OnAbout() {
  prompt_.ShowAbout();
}

}  // namespace rowsmith
