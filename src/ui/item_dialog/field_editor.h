#pragma once
// One field of the item dialog as widgets: the control that edits it, the
// label that names it, and its box text (see FieldEditorKind).
#include <QList>
#include <functional>
#include <string>

#include "ui/item_dialog/item_form.h"

class QLabel;
class QWidget;

namespace rowsmith {

struct FieldEditor {
  QLabel* label = nullptr;     // beside the control; nullptr when the control names itself
  QWidget* control = nullptr;  // a line edit, check box, drop-down or group of check boxes
  QList<QWidget*> focusOrder;  // the widgets Tab walks through, in order
  std::function<std::string()> text;
};

// Makes the widgets of `field` as children of `parent`, named for assistive
// technology by the field's label, starting from the field's text.
// `onChange` runs after every change of the value, however it is made.
FieldEditor MakeFieldEditor(const ItemFormField& field, QWidget* parent,
                            const std::function<void()>& onChange);

}  // namespace rowsmith
