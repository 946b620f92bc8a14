// The menu's settings-file commands and the window's smaller commands: exit,
// browse for the output file, clear, and the about box.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include "model/data_type.h"
#include "model/record_formats.h"
#include "platform/cp932.h"
#include "platform/visible_text.h"
#include "settings/settings_file.h"
#include "ui/common/dialog_file_names.h"
#include "ui/common/qt_text.h"
#include "ui/common/text_box_input.h"
#include "ui/common/window_prompt.h"
#include "ui/common/window_texts.h"
#include "ui/main_dialog/control_ids.h"
#include "ui/main_dialog/main_dialog.h"
#include "ui/main_dialog/type_box.h"

namespace rowsmith {
namespace {

// "*.*" means every file on Windows; here that is "*".
FileDialogSpec SettingsFileDialog(FileDialogSpec::Kind kind, std::string startFolder) {
  // Save asks before overwriting and Open accepts only an existing file; both propose the same
  // default name and suffix, offer the .ini and all-files filters, and start in the folder the
  // caller passes.
  FileDialogSpec spec;
  spec.kind = kind;
  spec.caption = kind == FileDialogSpec::Kind::Save ? ui_text::kSaveSettingsCaption
                                                    : ui_text::kOpenSettingsCaption;
  spec.startFolder = std::move(startFolder);
  spec.defaultName = ui_text::kSettingsDefaultName;
  spec.defaultSuffix = ui_text::kSettingsSuffix;
  spec.filters = {{std::string(ui_text::kSettingsFilter), "*.ini"},
                  {std::string(ui_text::kAllFilesFilter), "*"}};
  spec.mustExist = kind == FileDialogSpec::Kind::Open;
  spec.confirmOverwrite = kind == FileDialogSpec::Kind::Save;
  return spec;
}

// A message that quotes a file name, its control characters spelled out.
std::string WithShownName(std::string_view pattern, const std::string& utf8Name) {
  std::string text(pattern);
  // Only the first %s is replaced, so the pattern must contain one; the name's control characters
  // are spelled out so that they can be seen in the message.
  text.replace(text.find("%s"), 2, VisibleControlChars(utf8Name));
  return text;
}

FileDialogSpec BrowseDialog(std::string startFolder) {
  // Unlike the settings dialogs, this sets no default name, existence check or overwrite prompt;
  // the chosen name only fills the output box.
  FileDialogSpec spec;
  spec.kind = FileDialogSpec::Kind::Open;
  spec.caption = ui_text::kBrowseOutputCaption;
  spec.startFolder = std::move(startFolder);
  spec.filters = {{std::string(ui_text::kBrowseFilter), "*"}};
  return spec;
}

}  // namespace

void CROWSMITHDlg::OnSaveSettings() {
  FileDialogSpec spec = SettingsFileDialog(
      FileDialogSpec::Kind::Save, dialogFolders_.FolderFor(FileDialogPurpose::SaveSettings));
  // The file last opened or saved is the one the user is working on.
  if (!currentSettingsFile_.empty()) spec.defaultName = currentSettingsFile_;
  const auto chosen = prompt_.ChooseFile(spec);
  if (!chosen) return;
  // The folder is remembered before the name is checked, so the next dialog starts there even when
  // this name is refused.
  dialogFolders_.Remember(FileDialogPurpose::SaveSettings, *chosen);
  const auto path = ChosenNativePath(*chosen, currentSettingsFile_);
  // An empty result means the chosen name has no native path; the warning quotes the name and
  // nothing is saved.
  if (!path) {
    ShowWarning(WithShownName(ui_text::kSaveNameNotCarried, *chosen));
    return;
  }
  // Only a successful save makes this file the one proposed next; a failed save keeps the earlier
  // proposal.
  if (SaveSettingsFile(*path, TakeSnapshot(), prompt_)) currentSettingsFile_ = *path;
}

void CROWSMITHDlg::OnOpenSettings() {
  FileDialogSpec spec = SettingsFileDialog(
      FileDialogSpec::Kind::Open, dialogFolders_.FolderFor(FileDialogPurpose::OpenSettings));
  if (!currentSettingsFile_.empty()) spec.defaultName = currentSettingsFile_;
  const auto chosen = prompt_.ChooseFile(spec);
  if (!chosen) return;
  dialogFolders_.Remember(FileDialogPurpose::OpenSettings, *chosen);
  const auto path = ChosenNativePath(*chosen, currentSettingsFile_);
  if (!path) {
    ShowWarning(WithShownName(ui_text::kOpenNameNotCarried, *chosen));
    return;
  }
  // Files named on the command line take this same path, so both are applied identically.
  OpenSettingsFrom(*path);
}

void CROWSMITHDlg::OpenSettingsFrom(const std::string& nativePath) {
  const auto opened = OpenSettingsFile(nativePath, prompt_, KeyNaming::LabelAndKey);
  // If the file can't be opened, the window keeps its set-up and its proposed file name.
  if (!opened) return;
  // Absolute, so that the dialogs propose it wherever they start.
  currentSettingsFile_ = AbsoluteNativePath(nativePath);
  ApplyOpened(*opened);
}

void CROWSMITHDlg::ApplyOpened(const OpenedSettings& opened) {
  // The count boxes are set through their change handling, so the item-number list and the
  // estimate follow them. A set-up without a GenType keeps the current mode. RefreshItemList then
  // redraws the new items and estimates again from their values.
  SetCountBoxText(id::kRecordCount, opened.recordCountText);
  SetCountBoxText(id::kItemCount, opened.itemCountText);
  SetBoxCp932(Edit(id::kOutputName), opened.outputNameText);
  if (opened.genType) RestoreGenType(*opened.genType);
  settings_.setup.items = opened.items;
  settings_.setup.options = opened.options;
  RefreshItemList();
  prompt_.ShowMessage(OpenedMessage(opened.variant), MessageIcon::Information);
}

// Closing is guarded in closeEvent, which every way of closing goes through.
void CROWSMITHDlg::OnExitCommand() {
  close();
}

void CROWSMITHDlg::OnBrowseOutput() {
  QLineEdit* name = Edit(id::kOutputName);
  // The name box is disabled only while the dialog is open, and it is enabled again whatever the
  // choice.
  name->setEnabled(false);
  const auto path =
      prompt_.ChooseFile(BrowseDialog(dialogFolders_.FolderFor(FileDialogPurpose::BrowseOutput)));
  name->setEnabled(true);
  if (!path) return;
  dialogFolders_.Remember(FileDialogPurpose::BrowseOutput, *path);
  // A path with no CP932 form is refused and the box keeps its old text, although its folder is
  // already remembered.
  if (!Utf8ToCp932(*path)) {
    ShowWarning(ui_text::kBrowsedNameNotCp932);
    return;
  }
  name->setText(QString::fromStdString(*path));
}

void CROWSMITHDlg::OnClearAll() {
  // A nonzero busy flag means a run is going, so clearing is refused.
  if (settings_.bBusy.load() != 0) {
    ShowWarning(ui_text::kClearDuringRun);
    return;
  }
  SetStartTexts();
  Edit(id::kString)->clear();
  ChooseTypeCode(Combo(id::kDataType), DT_SERIAL);
  settings_.setup.items.Clear();
  settings_.setup.options = OutputOptions{};
  RefreshItemList();
  // The format follows the GenType left from before. A CSV one reselects CSV, which resets the
  // mode to CSV easy. Any other GenType, or one with no record format, goes to text with mode
  // zero.
  if (const RecordFormat* format = FormatOfGenType(settings_.setup.genType);
      format && format->csv) {
    OnFormatCsv();
  } else {
    OnFormatText();
  }
}

void CROWSMITHDlg::OnAbout() {
  prompt_.ShowAbout();
}

}  // namespace rowsmith
