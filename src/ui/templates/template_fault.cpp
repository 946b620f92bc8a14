/*
 * Builds the user-facing fault text and the place names used in it. A name gains "(ID n)" only
 * when an id is given, and places count from one.
 */
#include "ui/templates/template_fault.h"

namespace rowsmith {
namespace {

QString WithId(const QString& name, std::optional<int> id) {
  return id ? QStringLiteral("%1 (ID %2)").arg(name, QString::number(*id)) : name;
}

}  // namespace

QString TemplateFault::Message() const {
  if (control.isEmpty())
    return QStringLiteral("画面定義ファイル %1 が不正です: %2").arg(file, problem);
  return QStringLiteral("画面定義ファイル %1 の %2 が不正です: %3").arg(file, control, problem);
}

// Index 0 is shown as the first control, hence index + 1.
QString DialogControlName(qsizetype index, std::optional<int> id) {
  return WithId(QStringLiteral("%1 番目のコントロール").arg(index + 1), id);
}

QString MenuItemName(const QString& popupText, qsizetype index, std::optional<int> id) {
  return WithId(
      QStringLiteral("メニュー「%1」の %2 番目の項目").arg(popupText, QString::number(index + 1)),
      id);
}

}  // namespace rowsmith
