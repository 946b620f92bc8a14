/*
 * Reads compiled-in JSON resources into dialog and menu templates. ReadJsonObject registers the
 * resources and aborts the program if a file is missing, fails to parse or has no object at its
 * top level. Keys that are missing read as Qt's JSON defaults (0 or an empty string), except
 * control "id" and "for", which default to kNoControlId.
 */
#include "ui/dialog_template.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "ui/resources.h"

namespace rowsmith {
namespace {

QJsonObject ReadJsonObject(const QString& resourcePath) {
  // The resources must be registered before QFile can open a resource path.
  InitResources();
  QFile file(resourcePath);
  if (!file.open(QIODevice::ReadOnly)) qFatal("missing resource %s", qPrintable(resourcePath));
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
  // A document that parses but has an array at its top level is also fatal. In that case the error
  // string reports no error.
  if (error.error != QJsonParseError::NoError || !document.isObject()) {
    qFatal("malformed resource %s: %s", qPrintable(resourcePath), qPrintable(error.errorString()));
  }
  return document.object();
}

QStringList Strings(const QJsonValue& value) {
  QStringList out;
  for (const QJsonValue& item : value.toArray()) out.append(item.toString());
  return out;
}

// The array is [x, y, width, height]; an entry that is out of bounds reads as Undefined and
// therefore becomes 0.
QRect Rect(const QJsonValue& value) {
  const QJsonArray a = value.toArray();
  return {a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt(), a.at(3).toInt()};
}

}  // namespace

DialogTemplate LoadDialogTemplate(const QString& resourcePath) {
  const QJsonObject root = ReadJsonObject(resourcePath);
  DialogTemplate dialog;
  dialog.id = root.value("id").toInt();
  dialog.caption = root.value("caption").toString();
  const QJsonObject font = root.value("font").toObject();
  dialog.fontFamily = font.value("family").toString();
  dialog.fontPointSize = font.value("pointSize").toInt();
  const QJsonArray size = root.value("size").toArray();
  // The array is [width, height] in dialog units.
  dialog.size = QSize(size.at(0).toInt(), size.at(1).toInt());
  for (const QJsonValue& value : root.value("controls").toArray()) {
    const QJsonObject control = value.toObject();
    // The values are given in the member order of ControlTemplate; the JSON key "for" fills
    // labelFor.
    dialog.controls.append({control.value("id").toInt(kNoControlId),
                            control.value("kind").toString(), control.value("text").toString(),
                            Rect(control.value("rect")), Strings(control.value("styles")),
                            control.value("for").toInt(kNoControlId)});
  }
  return dialog;
}

QVector<MenuPopupTemplate> LoadMenuTemplate(const QString& resourcePath) {
  const QJsonObject root = ReadJsonObject(resourcePath);
  QVector<MenuPopupTemplate> popups;
  for (const QJsonValue& popupValue : root.value("popups").toArray()) {
    const QJsonObject popup = popupValue.toObject();
    MenuPopupTemplate menu{popup.value("text").toString(), {}};
    for (const QJsonValue& itemValue : popup.value("items").toArray()) {
      const QJsonObject item = itemValue.toObject();
      // A menu item without an "id" gets 0 rather than kNoControlId.
      menu.items.append({item.value("id").toInt(), item.value("text").toString(),
                         item.value("shortcut").toString()});
    }
    popups.append(menu);
  }
  return popups;
}

}  // namespace rowsmith
