/*
 * Keeps one remembered folder per file-dialog purpose in the user's QSettings under "rowsmith". A
 * folder is read back only while it still exists.
 */
#include "ui/common/dialog_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace rowsmith {
namespace {

// BrowseOutput breaks out to the final return, which also covers any value outside the enum.
QString KeyOf(FileDialogPurpose purpose) {
  switch (purpose) {
    case FileDialogPurpose::SaveSettings:
      return QStringLiteral("FileDialogs/SaveSettings");
    case FileDialogPurpose::OpenSettings:
      return QStringLiteral("FileDialogs/OpenSettings");
    case FileDialogPurpose::BrowseOutput:
      break;
  }
  return QStringLiteral("FileDialogs/BrowseOutput");
}

QSettings UserSettings() {
  return QSettings(QStringLiteral("rowsmith"), QStringLiteral("rowsmith"));
}

}  // namespace

std::string DialogFolders::FolderFor(FileDialogPurpose purpose) const {
  const QString folder = UserSettings().value(KeyOf(purpose)).toString();
  // A folder removed since it was remembered gives an empty result, so the dialog opens at Qt's
  // default.
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return {};
  return folder.toStdString();
}

void DialogFolders::Remember(FileDialogPurpose purpose, const std::string& chosenFile) {
  // The chosen file's folder is stored, not the file. The std::string is read as UTF-8 by
  // fromStdString.
  const QString folder = QFileInfo(QString::fromStdString(chosenFile)).absolutePath();
  UserSettings().setValue(KeyOf(purpose), QDir::cleanPath(folder));
}

}  // namespace rowsmith
