/*
 * Reads dialog and menu templates from JSON and checks them. Every field goes through
 * TemplateFields, which throws a TemplateRefusal at the first fault; Reading catches it and hands
 * the fault back in a TemplateReading. A dialog is read in a fixed order: root fields, then every
 * control, then an index of ids, which both the label check and the used-id check look up. Menu
 * items of all popups share one id space. The Load functions end the program with the fault's
 * message instead of returning one.
 */
#include "ui/templates/dialog_template.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QtGlobal>

#include "ui/templates/compiled_resources.h"
#include "ui/templates/template_fields.h"

namespace rowsmith {
namespace {

QString NoSuchControl(int id) {
  return QStringLiteral("「for」が指す ID %1 のコントロールがありません。").arg(id);
}

// The kinds the dialog builder makes a widget for.
const QStringList kControlKinds = {"radio", "check", "button", "edit",     "static",
                                   "group", "combo", "list",   "progress", "icon"};

// The id is read first under a name without an id, so a missing or non-integer id is reported by
// place alone; every later fault also names the id. Styles are read before "for" is checked
// because IsLabel looks at them.
ControlTemplate ReadControl(const QJsonObject& object, const QString& file, qsizetype index) {
  const int id = TemplateFields(object, file, DialogControlName(index, std::nullopt)).Int("id");
  const TemplateFields fields(object, file, DialogControlName(index, id));
  ControlTemplate control;
  control.id = id;
  control.kind = fields.String("kind");
  if (!kControlKinds.contains(control.kind)) {
    fields.Refuse(QStringLiteral("不明な種類「%1」です。").arg(control.kind));
  }
  control.text = fields.String("text");
  // Ints with a count of 4 guarantees four elements, taken as x, y, width and height.
  const QVector<int> rect = fields.Ints("rect", 4);
  control.rect = QRect(rect[0], rect[1], rect[2], rect[3]);
  control.styles = fields.Strings("styles");
  if (fields.Has("for")) {
    control.labelFor = fields.Int("for");
    if (!control.IsLabel()) {
      fields.Refuse(QStringLiteral(
          "「for」を持てるのはラベル (static か、枠のない読み取り専用の edit) だけです。"));
    }
    // -1 would otherwise read as no relation at all.
    if (control.labelFor == kNoControlId) fields.Refuse(NoSuchControl(control.labelFor));
  }
  return control;
}

// Where each id is; an id given twice is refused.
template <typename Item, typename NameOf>
QHash<int, qsizetype> IndexIds(const QVector<Item>& items, const QString& file, NameOf nameOf) {
  // Ids of -1 are skipped, so any number of labels may share it. On a repeat the fault is raised
  // on the later item and names the earlier one: id 1001 at indices 2 and 5 is refused on the
  // sixth control, naming the third.
  QHash<int, qsizetype> indexOf;
  for (qsizetype i = 0; i < items.size(); ++i) {
    const int id = items[i].id;
    if (id == kNoControlId) continue;
    if (indexOf.contains(id)) {
      RefuseTemplate(file, nameOf(i),
                     QStringLiteral("ID %1 は %2 にもあります。")
                         .arg(QString::number(id), nameOf(indexOf.value(id))));
    }
    indexOf.insert(id, i);
  }
  return indexOf;
}

void CheckLabelRelations(const DialogTemplate& dialog, const QHash<int, qsizetype>& indexOf,
                         const QString& file) {
  for (qsizetype i = 0; i < dialog.controls.size(); ++i) {
    const ControlTemplate& label = dialog.controls[i];
    // Only labels with a target are checked here; a "for" on a non-label was already refused in
    // ReadControl.
    if (!label.IsLabel() || label.labelFor == kNoControlId) continue;
    const QString name = DialogControlName(i, label.id);
    if (!indexOf.contains(label.labelFor)) {
      RefuseTemplate(file, name, NoSuchControl(label.labelFor));
    }
    // Reached only when the target exists, since RefuseTemplate above never returns; without that
    // check value() would yield index 0 and test the first control instead.
    if (dialog.controls[indexOf.value(label.labelFor)].IsLabel()) {
      RefuseTemplate(file, name,
                     QStringLiteral("「for」が指す ID %1 もラベルです。").arg(label.labelFor));
    }
  }
}

void CheckUsedIds(const QHash<int, qsizetype>& indexOf, std::span<const int> usedIds,
                  const QString& file, const QString& what) {
  for (const int id : usedIds) {
    if (!indexOf.contains(id)) {
      // The control part is empty, so the message names only the file; `what` says whether a
      // control or a menu item is missing.
      RefuseTemplate(file, {},
                     QStringLiteral("プログラムが使う ID %1 の%2がありません。")
                         .arg(QString::number(id), what));
    }
  }
}

DialogTemplate ReadDialog(const QByteArray& json, const QString& file,
                          std::span<const int> usedIds) {
  const TemplateFields root(TemplateRoot(json, file), file, {});
  DialogTemplate dialog;
  dialog.id = root.Int("id");
  dialog.caption = root.String("caption");
  const TemplateFields font(root.Object("font"), file, QStringLiteral("font"));
  dialog.fontFamily = font.String("family");
  dialog.fontPointSize = font.Int("pointSize");
  const QVector<int> size = root.Ints("size", 2);
  dialog.size = QSize(size[0], size[1]);
  const QVector<QJsonObject> controls = root.Objects("controls");
  for (qsizetype i = 0; i < controls.size(); ++i) {
    dialog.controls.append(ReadControl(controls[i], file, i));
  }
  // Indexing waits until every control is read, so duplicates are found across the whole list and
  // a label's target may come before or after it.
  const QHash<int, qsizetype> indexOf = IndexIds(dialog.controls, file, [&](qsizetype i) {
    return DialogControlName(i, dialog.controls[i].id);
  });
  CheckLabelRelations(dialog, indexOf, file);
  CheckUsedIds(indexOf, usedIds, file, QStringLiteral("コントロール"));
  return dialog;
}

MenuTemplate ReadMenu(const QByteArray& json, const QString& file, std::span<const int> usedIds) {
  const TemplateFields root(TemplateRoot(json, file), file, {});
  MenuTemplate popups;
  // Every item in one list, for the ids; with the name each has in messages.
  QVector<MenuItemTemplate> allItems;
  // Runs parallel to allItems, so the lambda below turns an index in allItems into that item's
  // message name.
  QStringList itemNames;
  const QVector<QJsonObject> popupObjects = root.Objects("popups");
  for (qsizetype p = 0; p < popupObjects.size(); ++p) {
    const TemplateFields popup(popupObjects[p], file,
                               QStringLiteral("%1 番目のメニュー").arg(p + 1));
    MenuPopupTemplate menu{popup.String("text"), {}};
    const QVector<QJsonObject> itemObjects = popup.Objects("items");
    for (qsizetype i = 0; i < itemObjects.size(); ++i) {
      const int id =
          TemplateFields(itemObjects[i], file, MenuItemName(menu.text, i, std::nullopt)).Int("id");
      const TemplateFields item(itemObjects[i], file, MenuItemName(menu.text, i, id));
      menu.items.append(
          {id, item.String("text"), item.Has("shortcut") ? item.String("shortcut") : QString()});
      allItems.append(menu.items.back());
      itemNames.append(MenuItemName(menu.text, i, id));
    }
    popups.append(menu);
  }
  const QHash<int, qsizetype> indexOf =
      IndexIds(allItems, file, [&](qsizetype i) { return itemNames[i]; });
  CheckUsedIds(indexOf, usedIds, file, QStringLiteral("メニュー項目"));
  return popups;
}

template <typename Template, typename Read>
TemplateReading<Template> Reading(Read read) {
  try {
    // Only TemplateRefusal is caught; on it the value is default-constructed, an empty dialog or
    // menu.
    return {read(), std::nullopt};
  } catch (const TemplateRefusal& refusal) {
    return {{}, refusal.fault};
  }
}

QByteArray ResourceBytes(const TemplateResource& resource) {
  // Resources are registered before the path is opened; an unreadable file throws like any other
  // fault.
  InitResources();
  QFile file(QString::fromLatin1(resource.path));
  if (!file.open(QIODevice::ReadOnly)) {
    RefuseTemplate(resource.FileName(), {}, QStringLiteral("ファイルが読めません。"));
  }
  return file.readAll();
}

template <typename Template>
Template ValueOrAbort(TemplateReading<Template> reading) {
  if (reading.fault) qFatal("%s", qPrintable(reading.fault->Message()));
  return std::move(reading.value);
}

}  // namespace

bool ControlTemplate::IsLabel() const {
  // An edit counts as a label only with "readonly" and without "border": ["readonly"] is one,
  // ["readonly", "border"] is not.
  return kind == "static" || (kind == "edit" && Has("readonly") && !Has("border"));
}

QString TemplateResource::FileName() const {
  return QFileInfo(QString::fromLatin1(path)).fileName();
}

TemplateReading<DialogTemplate> ReadDialogTemplate(const QByteArray& json, const QString& fileName,
                                                   std::span<const int> usedIds) {
  return Reading<DialogTemplate>([&] { return ReadDialog(json, fileName, usedIds); });
}

TemplateReading<MenuTemplate> ReadMenuTemplate(const QByteArray& json, const QString& fileName,
                                               std::span<const int> usedIds) {
  return Reading<MenuTemplate>([&] { return ReadMenu(json, fileName, usedIds); });
}

TemplateReading<DialogTemplate> ReadDialogTemplate(const TemplateResource& resource) {
  // ResourceBytes runs inside the lambda so that an unreadable resource is caught by Reading and
  // returned as a fault.
  return Reading<DialogTemplate>(
      [&] { return ReadDialog(ResourceBytes(resource), resource.FileName(), resource.usedIds); });
}

TemplateReading<MenuTemplate> ReadMenuTemplate(const TemplateResource& resource) {
  return Reading<MenuTemplate>(
      [&] { return ReadMenu(ResourceBytes(resource), resource.FileName(), resource.usedIds); });
}

DialogTemplate LoadDialogTemplate(const TemplateResource& resource) {
  return ValueOrAbort(ReadDialogTemplate(resource));
}

MenuTemplate LoadMenuTemplate(const TemplateResource& resource) {
  return ValueOrAbort(ReadMenuTemplate(resource));
}

}  // namespace rowsmith
