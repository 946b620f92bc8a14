#pragma once
// Dialog templates and the menu, read from the JSON data in res/: each control
// with its id, kind, text, rectangle in dialog units and styles. Reading checks
// what the window relies on and refuses a template with a fault that names the
// file and the control.
#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>
#include <span>

#include "ui/templates/template_fault.h"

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
  // A static text, or a borderless read-only box that serves as one.
  bool IsLabel() const;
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

using MenuTemplate = QVector<MenuPopupTemplate>;

// A template compiled into the program and the ids the code looks up in it.
struct TemplateResource {
  const char* path;
  std::span<const int> usedIds;

  QString FileName() const;
};

// The template, or the fault that refused it (then `value` is empty).
template <typename Template>
struct TemplateReading {
  Template value;
  std::optional<TemplateFault> fault;
};

// Reads a template's JSON text. Refused: a malformed document, a missing or
// mistyped field, an unknown control kind, an id given to two controls or
// items, a "for" on a control that is no label or naming one that is a label
// or does not exist, and an id of `usedIds` absent from the template.
TemplateReading<DialogTemplate> ReadDialogTemplate(const QByteArray& json, const QString& fileName,
                                                   std::span<const int> usedIds);
TemplateReading<MenuTemplate> ReadMenuTemplate(const QByteArray& json, const QString& fileName,
                                               std::span<const int> usedIds);

// The same from the program's resources.
TemplateReading<DialogTemplate> ReadDialogTemplate(const TemplateResource& resource);
TemplateReading<MenuTemplate> ReadMenuTemplate(const TemplateResource& resource);

// For the window once the start-up check has passed: a fault here aborts with
// its message.
DialogTemplate LoadDialogTemplate(const TemplateResource& resource);
MenuTemplate LoadMenuTemplate(const TemplateResource& resource);

}  // namespace rowsmith
