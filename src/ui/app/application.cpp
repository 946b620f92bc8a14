#include "ui/app/application.h"

#include <QApplication>
#include <QIcon>

#include "platform/path_map.h"
#include "rowsmith_version.h"
#include "ui/app/translations.h"
#include "ui/common/qt_prompt.h"
#include "ui/common/when_exposed.h"
#include "ui/main_dialog/main_dialog.h"
#include "ui/main_dialog/template_check.h"
#include "ui/main_dialog/window_resources.h"
#include "ui/templates/compiled_resources.h"
#include "ui/templates/dialog_font.h"
#include "ui/templates/dialog_template.h"

namespace rowsmith {

int CROWSMITHApp::InitInstance() {
  // What the desktop knows the program by: the name matches the .desktop file
  // and the window class, so the task bar finds the icon.
  QApplication::setApplicationName(QStringLiteral("rowsmith"));
  QApplication::setApplicationVersion(QString::fromLatin1(kVersionFourPart));
  QGuiApplication::setDesktopFileName(QStringLiteral("rowsmith"));
  InitResources();
  InstallJapaneseQtTranslations(*QCoreApplication::instance());
  QApplication::setWindowIcon(QIcon(kProgramIcon));
  // A faulty template would give a window with controls missing; say which and stop.
  if (const auto fault = CheckWindowTemplates()) {
    const QString message = fault->Message();
    qCritical("%s", qPrintable(message));
    QtPrompt(nullptr).ShowMessage(
        (message + QStringLiteral("\n\nロウスミスを起動できません。")).toStdString(),
        MessageIcon::Error);
    return 1;
  }
  // Message boxes and file dialogs use the dialog font too.
  QApplication::setFont(DialogFont(LoadDialogTemplate(kMainDialogTemplate)));

  CROWSMITHDlg window(DriveMap::ForCurrentUser());
  window.show();
  if (settingsFile_) {
    // Once the window is on the screen, so that the file's questions and
    // messages are centred over it.
    WhenExposed(&window, [&window, this] { window.OpenSettingsFrom(*settingsFile_); });
  }
  return QApplication::exec();
}

}  // namespace rowsmith
