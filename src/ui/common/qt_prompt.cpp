/*
 * Implements WindowPrompt with Qt. Message boxes run modally over the owner with the program's
 * caption and plain text. ChooseFile sets up a QFileDialog from a FileDialogSpec through
 * ConfigureFileDialog and returns the choice as native bytes. The about box appears only through
 * the function given at construction.
 */
#include "ui/common/qt_prompt.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include "ui/common/qt_text.h"
#include "ui/common/window_texts.h"

namespace rowsmith {
namespace {

// Information is returned for the Information case and also for any value outside the enum.
QMessageBox::Icon IconOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Error:
      return QMessageBox::Critical;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::Information:
      break;
  }
  return QMessageBox::Information;
}

// Returns what exec() gives, the StandardButton that closed the box; the callers compare it
// against Yes or ignore it.
int RunMessageBox(QWidget* owner, std::string_view text, QMessageBox::Icon icon,
                  QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
                  std::string_view detail = {}) {
  QMessageBox box(icon, ToQString(ui_text::kMessageCaption), ToQString(text), buttons, owner);
  box.setTextFormat(Qt::PlainText);  // a file name may hold '<' or '&'
  // The informative text takes the format of the text, plain as well.
  if (!detail.empty()) box.setInformativeText(ToQString(detail));
  box.setDefaultButton(defaultButton);
  return box.exec();
}

}  // namespace

void QtPrompt::ShowMessage(std::string_view text, MessageIcon icon) {
  RunMessageBox(owner_, text, IconOf(icon), QMessageBox::Ok, QMessageBox::Ok);
}

void QtPrompt::ShowDetailedMessage(std::string_view text, MessageIcon icon,
                                   std::string_view detail) {
  RunMessageBox(owner_, text, IconOf(icon), QMessageBox::Ok, QMessageBox::Ok, detail);
}

bool QtPrompt::AskYesNo(std::string_view text) {
  // Any answer other than Yes counts as no.
  return RunMessageBox(owner_, text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                       QMessageBox::Yes) == QMessageBox::Yes;
}

std::optional<std::string> QtPrompt::ChooseFile(const FileDialogSpec& spec) {
  QFileDialog dialog(owner_);
  ConfigureFileDialog(dialog, spec);
  // A cancelled dialog, or one accepted with nothing selected, gives no file.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // encodeName turns the dialog's text back into local 8-bit bytes. A name the dialog could not
  // carry comes back with the encoded U+FFFD in it.
  return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}

void QtPrompt::ShowAbout() {
  if (showAbout_) showAbout_(owner_);
}

void ConfigureFileDialog(QFileDialog& dialog, const FileDialogSpec& spec) {
  const bool save = spec.kind == FileDialogSpec::Kind::Save;
  dialog.setWindowTitle(ToQString(spec.caption));
  // An empty start folder leaves the dialog at Qt's own default.
  if (!spec.startFolder.empty()) {
    dialog.setDirectory(QFile::decodeName(QByteArray::fromStdString(spec.startFolder)));
  }
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // With mustExist, only an existing file is accepted; otherwise any name, including a new one,
  // is.
  dialog.setFileMode(spec.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // With confirmOverwrite false, Qt asks no overwrite question.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !spec.confirmOverwrite);
  // The labels already name their patterns; Qt shows the label without its own.
  dialog.setOption(QFileDialog::HideNameFilterDetails, true);
  QStringList filters;
  for (const FileFilter& filter : spec.filters) {
    // Each filter becomes "label (patterns)", the form setNameFilters parses. For example, "CSV"
    // with "*.csv" gives "CSV (*.csv)", shown as just "CSV".
    filters.append(ToQString(filter.label) + QStringLiteral(" (") + ToQString(filter.patterns) +
                   ')');
  }
  dialog.setNameFilters(filters);
  // The first filter is selected, so the list opens on it.
  if (!filters.isEmpty()) dialog.selectNameFilter(filters.constFirst());
  // The default suffix is added to a name typed without one: "data" becomes "data.csv" when it is
  // "csv".
  dialog.setDefaultSuffix(ToQString(spec.defaultSuffix));
  if (!spec.defaultName.empty()) {
    // The default name is decoded from native bytes to the text the dialog shows.
    dialog.selectFile(QFile::decodeName(QByteArray::fromStdString(spec.defaultName)));
  }
}

}  // namespace rowsmith
