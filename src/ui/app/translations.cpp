#include "ui/app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace rowsmith {

bool InstallJapaneseQtTranslations(QCoreApplication& application) {
  // qt_ja pulls in qtbase_ja and the other modules' catalogues it names.
  auto* translator = new QTranslator(&application);
  if (!translator->load(QStringLiteral("qt_ja"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace rowsmith
