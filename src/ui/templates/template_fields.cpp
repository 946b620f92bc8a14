/*
 * Wraps one JSON object together with the file and control names used in messages. Each typed
 * getter goes through Required, which refuses a missing field, then checks the type and refuses
 * with a message quoting the field name. Refusing throws a TemplateRefusal through RefuseTemplate,
 * so a getter only ever returns a value of the right type and shape. TemplateRoot parses the whole
 * text and yields the top-level object the first TemplateFields is built on.
 */
#include "ui/templates/template_fields.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <cmath>
#include <limits>
#include <utility>

namespace rowsmith {
namespace {

QString Quoted(const char* name) {
  return QStringLiteral("「%1」").arg(QLatin1String(name));
}

bool IsInt(const QJsonValue& value) {
  if (!value.isDouble()) return false;
  const double number = value.toDouble();
  return std::trunc(number) == number && number >= std::numeric_limits<int>::min() &&
         number <= std::numeric_limits<int>::max();
}

}  // namespace

TemplateFields::TemplateFields(QJsonObject object, QString file, QString control)
    : object_(std::move(object)), file_(std::move(file)), control_(std::move(control)) {}

void RefuseTemplate(QString file, QString control, QString problem) {
  throw TemplateRefusal{{std::move(file), std::move(control), std::move(problem)}};
}

void TemplateFields::Refuse(const QString& problem) const {
  RefuseTemplate(file_, control_, problem);
}

QJsonValue TemplateFields::Required(const char* name) const {
  const QJsonValue value = object_.value(QLatin1String(name));
  if (value.isUndefined()) Refuse(QStringLiteral("%1がありません。").arg(Quoted(name)));
  return value;
}

int TemplateFields::Int(const char* name) const {
  const QJsonValue value = Required(name);
  if (!IsInt(value)) Refuse(QStringLiteral("%1は整数でなければなりません。").arg(Quoted(name)));
  return value.toInt();
}

QString TemplateFields::String(const char* name) const {
  const QJsonValue value = Required(name);
  if (!value.isString()) {
    Refuse(QStringLiteral("%1は文字列でなければなりません。").arg(Quoted(name)));
  }
  return value.toString();
}

// The loop stops at the first non-string, which the size comparison then catches. toArray on a
// non-array gives an empty array, so "styles": "x" yields zero strings against zero elements and
// is refused only by the isArray test.
QStringList TemplateFields::Strings(const char* name) const {
  const QJsonValue value = Required(name);
  QStringList strings;
  for (const QJsonValue& item : value.toArray()) {
    if (!item.isString()) break;
    strings.append(item.toString());
  }
  if (!value.isArray() || strings.size() != value.toArray().size()) {
    Refuse(QStringLiteral("%1は文字列の配列でなければなりません。").arg(Quoted(name)));
  }
  return strings;
}

QVector<int> TemplateFields::Ints(const char* name, qsizetype count) const {
  const QJsonValue value = Required(name);
  QVector<int> numbers;
  for (const QJsonValue& item : value.toArray()) {
    if (!IsInt(item)) break;
    numbers.append(item.toInt());
  }
  // Both sizes are needed: with count 4, [1, 2, "x", 4] stops the loop at two numbers, while [1,
  // 2, 3, 4, "x"] gives four numbers but five elements.
  if (!value.isArray() || numbers.size() != count || value.toArray().size() != count) {
    Refuse(QStringLiteral("%1は整数 %2 個の配列でなければなりません。")
               .arg(Quoted(name), QString::number(count)));
  }
  return numbers;
}

QJsonObject TemplateFields::Object(const char* name) const {
  const QJsonValue value = Required(name);
  if (!value.isObject()) {
    Refuse(QStringLiteral("%1はオブジェクトでなければなりません。").arg(Quoted(name)));
  }
  return value.toObject();
}

QVector<QJsonObject> TemplateFields::Objects(const char* name) const {
  const QJsonValue value = Required(name);
  QVector<QJsonObject> objects;
  for (const QJsonValue& item : value.toArray()) {
    if (!item.isObject()) break;
    objects.append(item.toObject());
  }
  if (!value.isArray() || objects.size() != value.toArray().size()) {
    Refuse(QStringLiteral("%1はオブジェクトの配列でなければなりません。").arg(Quoted(name)));
  }
  return objects;
}

// The parse error's offset goes into the message; valid JSON whose top level is not an object,
// such as an array, is refused too.
QJsonObject TemplateRoot(const QByteArray& json, const QString& file) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  if (error.error != QJsonParseError::NoError) {
    RefuseTemplate(file, {},
                   QStringLiteral("JSON として読めません (位置 %1: %2)。")
                       .arg(QString::number(error.offset), error.errorString()));
  }
  if (!document.isObject()) {
    RefuseTemplate(file, {}, QStringLiteral("JSON のオブジェクトではありません。"));
  }
  return document.object();
}

}  // namespace rowsmith
