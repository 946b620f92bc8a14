/*
 * Lines up each label's text with the text of the control it names, once the controls are laid
 * out. Template ids map to indexes that are also used in built.inOrder. A label beside its control
 * takes that control's text band; a label above its control keeps its top and is cut to one line's
 * height.
 */
#include "ui/common/label_alignment.h"

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

namespace rowsmith {
namespace {

// Where `control` draws its text, in its parent's coordinates.
QRect TextBand(const QWidget* control) {
  // For a combo box, the style's edit-field rectangle, shifted into the parent's coordinates, is
  // where its text sits. Other controls use their whole geometry.
  if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
    // The edit field: the line edit of an editable box sits there, the
    // current item of a list box is drawn there.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    return field.translated(combo->pos());
  }
  return control->geometry();
}

// Compares vertical extents in template units. A label at 10–22 and a box at 12–25 overlap, so the
// label is beside; a label at 0–8 over a box at 10–23 is above.
bool Beside(const QRect& label, const QRect& control) {
  return label.top() <= control.bottom() && control.top() <= label.bottom();
}

}  // namespace

void AlignLabels(const DialogTemplate& dialog, const BuiltDialog& built) {
  QHash<int, qsizetype> indexOfId;
  // Controls without an id are left out of the map. For a duplicate id, insert keeps the later
  // index.
  for (qsizetype i = 0; i < dialog.controls.size(); ++i) {
    if (dialog.controls[i].id != kNoControlId) indexOfId.insert(dialog.controls[i].id, i);
  }
  for (qsizetype i = 0; i < dialog.controls.size(); ++i) {
    const ControlTemplate& labelTemplate = dialog.controls[i];
    // Skips controls that label nothing, and labels naming an id the template lacks.
    if (labelTemplate.labelFor == kNoControlId || !indexOfId.contains(labelTemplate.labelFor)) {
      continue;
    }
    QWidget* label = built.inOrder[i];
    const qsizetype named = indexOfId.value(labelTemplate.labelFor);
    if (Beside(labelTemplate.rect, dialog.controls[named].rect)) {
      const QRect band = TextBand(built.inOrder[named]);
      // Only y and height change; the label's x and width from the layout stay.
      label->setGeometry(label->x(), band.y(), label->width(), band.height());
    } else {
      label->setGeometry(label->x(), label->y(), label->width(), label->fontMetrics().height());
    }
  }
}

}  // namespace rowsmith
