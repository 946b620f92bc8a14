#pragma once
// Qt's own texts (standard buttons, file dialogs) in Japanese, as the window's
// own texts are, whatever the locale.
class QCoreApplication;

namespace rowsmith {

// Installs Qt's Japanese translations into `application`. False, leaving Qt's
// English texts, when they are not installed on this system.
bool InstallJapaneseQtTranslations(QCoreApplication& application);

}  // namespace rowsmith
