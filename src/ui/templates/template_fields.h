#pragma once
// Typed reading of one JSON object of a template. A field that is missing or
// of the wrong type refuses the template, naming the file and the control.
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QVector>

#include "ui/templates/template_fault.h"

namespace rowsmith {

// Thrown while a template is read; reading it gives the fault instead.
struct TemplateRefusal {
  TemplateFault fault;
};

[[noreturn]] void RefuseTemplate(QString file, QString control, QString problem);

class TemplateFields {
 public:
  // `control` names the object in messages; empty for the file's top level.
  TemplateFields(QJsonObject object, QString file, QString control);

  bool Has(const char* name) const { return object_.contains(QLatin1String(name)); }
  int Int(const char* name) const;
  QString String(const char* name) const;
  QStringList Strings(const char* name) const;
  QVector<int> Ints(const char* name, qsizetype count) const;
  QJsonObject Object(const char* name) const;
  QVector<QJsonObject> Objects(const char* name) const;

  [[noreturn]] void Refuse(const QString& problem) const;

 private:
  QJsonValue Required(const char* name) const;

  QJsonObject object_;
  QString file_;
  QString control_;
};

// The top-level object of a template's JSON text.
QJsonObject TemplateRoot(const QByteArray& json, const QString& file);

}  // namespace rowsmith
