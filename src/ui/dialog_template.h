#pragma once
// Dialog templates and the menu, read from the JSON data in res/: each control
// with its id, kind, text, rectangle in dialog units and styles.
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

namespace rowsmith {

// Controls without an id of their own (labels, frames) carry -1.
inline constexpr int kNoControlId = -1;

struct ControlTemplate {
  int id = kNoControlId;
  QString kind;  // radio, check, button, edit, static, group, combo, list, progress, icon
  QString text;
  QRect rect;  // dialog units
  QStringList styles;
  int labelFor = kNoControlId;  // the control a static text or label box names

  bool Has(const char* style) const { return styles.contains(QLatin1String(style)); }
};

struct DialogTemplate {
  int id = 0;
  QString caption;
  QString fontFamily;
  int fontPointSize = 0;
  QSize size;  // dialog units
  QVector<ControlTemplate> controls;
};

struct MenuItemTemplate {
  int id = 0;
  QString text;
  QString shortcut;  // a key sequence in portable form ("Ctrl+P"), or empty
};

struct MenuPopupTemplate {
  QString text;
  QVector<MenuItemTemplate> items;
};

// Both abort with a diagnostic when the resource is missing or malformed: the
// templates are compiled into the program, so that is a build fault.
DialogTemplate LoadDialogTemplate(const QString& resourcePath);
QVector<MenuPopupTemplate> LoadMenuTemplate(const QString& resourcePath);

}  // namespace rowsmith
