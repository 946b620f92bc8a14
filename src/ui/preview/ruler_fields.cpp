/*
 * Turns a set-up's record layout into the fields the byte ruler marks and answers the ruler's
 * questions about them. RulerFieldsOf walks the layout's fields in order and stops at the first
 * one without a known offset. FieldBoundaries, FieldTipAt and FieldsDescription read only the list
 * it returns.
 */
#include "ui/preview/ruler_fields.h"

#include <algorithm>

#include "engine/record_layout.h"
#include "platform/cp932.h"
#include "ui/common/qt_text.h"
#include "ui/preview/preview_texts.h"

namespace rowsmith {
namespace {

// The item's type name is converted from code page 932 lossily, so undecodable bytes still give a
// name.
QString FieldName(const LayoutField& field, const ItemDef& item) {
  return ToQString(preview_text::kFieldName)
      .arg(field.position)
      .arg(QString::fromStdString(Cp932ToUtf8Lossy(item.szTypeName)));
}

// Counted from 1 by the layout, as rowsmith-batch --layout counts them.
QString FieldTip(const LayoutField& field, const QString& name) {
  // Without a width, the field's end depends on its value, so the tip gives only where it starts.
  if (!field.width) return ToQString(preview_text::kFieldFrom).arg(name).arg(*field.FirstByte());
  return ToQString(preview_text::kFieldExtent)
      .arg(name)
      .arg(*field.FirstByte())
      .arg(*field.LastByte())
      .arg(*field.width);
}

}  // namespace

QList<RulerField> RulerFieldsOf(const Setup& setup, int64_t positions) {
  QList<RulerField> fields;
  for (const LayoutField& field : RecordLayoutOf(setup, positions).fields) {
    // The ruler counts bytes as ints; a line past that shows cut anyway.
    if (!field.offset || *field.offset > INT32_MAX) break;
    // An empty optional is not equal to 0, so only fields with width exactly 0 are skipped. Fields
    // with unknown width are kept.
    if (field.width == 0) continue;  // writes nothing, takes no room
    RulerField marked;
    marked.first = static_cast<int>(*field.offset);
    // Widths are clamped to the int range used by the ruler.
    if (field.width) marked.width = static_cast<int>(std::min<int64_t>(*field.width, INT32_MAX));
    marked.name = FieldName(field, setup.items.At(field.itemIndex));
    marked.tip = FieldTip(field, marked.name);
    fields.append(marked);
  }
  return fields;
}

// For example, fields {0, width 8}, {8, width 10} and {18, no width} give 0, 8, 8, 18, 18, and
// after sorting and removing repeats 0, 8, 18.
QList<int> FieldBoundaries(const QList<RulerField>& fields) {
  QList<int> boundaries;
  for (const RulerField& field : fields) {
    boundaries.append(field.first);
    if (field.width) boundaries.append(field.first + *field.width);
  }
  std::sort(boundaries.begin(), boundaries.end());
  boundaries.erase(std::unique(boundaries.begin(), boundaries.end()), boundaries.end());
  return boundaries;
}

QString FieldTipAt(const QList<RulerField>& fields, int byte) {
  for (const RulerField& field : fields) {
    // The first matching field wins. A field without a width covers every byte from its start on.
    if (byte >= field.first && (!field.width || byte < field.first + *field.width)) {
      return field.tip;
    }
  }
  return {};
}

QString FieldsDescription(const QList<RulerField>& fields) {
  QStringList tips;
  for (const RulerField& field : fields) tips.append(field.tip);
  return tips.join(ToQString(preview_text::kListSeparator));
}

}  // namespace rowsmith
