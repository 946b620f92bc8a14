/*
 * Builds the widgets for one item form field according to its editor kind. Each builder sets the
 * starting value before connecting the change signal to onChange, so the initial value does not
 * trigger it. Each builder also returns a closure that reads the current value back as the code
 * page 932 text the form parses. MakeFieldEditor picks the builder from field.editor.
 */
#include "ui/item_dialog/field_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "model/item_params.h"
#include "ui/common/qt_text.h"
#include "ui/common/text_box_input.h"
#include "ui/item_dialog/item_dialog_texts.h"

namespace rowsmith {
namespace {

// Check boxes of a word list per row.
constexpr int kWordsPerRow = 4;
// The word a check box of a word list stands for, as the parameter line writes it.
constexpr const char* kWordProperty = "word";
// A line edit is wide enough for the longest fixed-form value, a date and time.
constexpr int kLineEditDigits = 24;

QLabel* LabelFor(const ItemFormField& field, QWidget* control, QWidget* parent) {
  auto* label = new QLabel(ToQString(field.label), parent);
  // As the buddy, the control receives the focus when the label's mnemonic is pressed; it also
  // takes the label's text as its accessible name.
  label->setBuddy(control);
  control->setAccessibleName(label->text());
  return label;
}

FieldEditor LineEditor(const ItemFormField& field, QWidget* parent,
                       const std::function<void()>& onChange) {
  auto* box = new QLineEdit(parent);
  LimitTextBox(box, field.maxBytes, field.digitsOnly);
  SetBoxCp932(box, field.text);
  // The minimum width is the advance of '0' times 24 digits.
  box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('0')) * kLineEditDigits);
  // Using the box as the connection's context ends the connection when the box is destroyed.
  QObject::connect(box, &QLineEdit::textChanged, box, onChange);
  // Reading through BoxCp932 means an untouched box gives back its original bytes, including any
  // that did not decode.
  return {LabelFor(field, box, parent), box, {box}, [box] { return BoxCp932(box); }};
}

FieldEditor CheckBoxEditor(const ItemFormField& field, QWidget* parent,
                           const std::function<void()>& onChange) {
  auto* check = new QCheckBox(ToQString(field.label), parent);
  // Only the exact text "1" checks the box; any other text, including an empty one, leaves it
  // unchecked and reads back as "0".
  check->setChecked(field.text == "1");
  QObject::connect(check, &QCheckBox::toggled, check, onChange);
  // There is no separate label, because the check box shows the field's label itself.
  return {nullptr, check, {check}, [check] { return std::string(check->isChecked() ? "1" : "0"); }};
}

FieldEditor DropDownEditor(const ItemFormField& field, QWidget* parent,
                           const std::function<void()>& onChange) {
  auto* combo = new QComboBox(parent);
  // A key whose default depends on the type (align, pad) can go back to it.
  if (field.spec && field.spec->defaultValue.empty()) {
    // The extra first item carries an empty QString as its data, so choosing it writes an empty
    // text.
    combo->addItem(ToQString(item_dialog_text::kTypeDefault), QString());
  }
  for (size_t i = 0; i < field.words.size(); ++i) {
    // wordTexts[i] is what the user sees and words[i] is the value written; wordTexts must have at
    // least as many entries as words.
    combo->addItem(ToQString(field.wordTexts[i]), ToQString(field.words[i]));
  }
  // When no item's data matches, findData gives -1 and no item is current. currentData is then
  // invalid and reads back as an empty text.
  combo->setCurrentIndex(combo->findData(QString::fromStdString(field.text)));
  QObject::connect(combo, &QComboBox::currentIndexChanged, combo, onChange);
  return {LabelFor(field, combo, parent), combo, {combo}, [combo] {
            return ToCp932(combo->currentData().toString());
          }};
}

FieldEditor CheckListEditor(const ItemFormField& field, QWidget* parent,
                            const std::function<void()>& onChange) {
  auto* group = new QGroupBox(ToQString(field.label), parent);
  group->setAccessibleName(group->title());
  auto* grid = new QGridLayout(group);
  // A box is checked when its word appears among the words of the field's list value.
  const std::vector<std::string> checked = SplitListValue(field.text);
  QList<QCheckBox*> boxes;
  for (size_t i = 0; i < field.words.size(); ++i) {
    auto* check = new QCheckBox(ToQString(field.wordTexts[i]), group);
    check->setProperty(kWordProperty, ToQString(field.words[i]));
    check->setChecked(std::find(checked.begin(), checked.end(), field.words[i]) != checked.end());
    QObject::connect(check, &QCheckBox::toggled, check, onChange);
    const auto index = static_cast<int>(boxes.size());
    // Boxes fill rows of four; for example, the sixth box (index 5) goes to row 1, column 1.
    grid->addWidget(check, index / kWordsPerRow, index % kWordsPerRow);
    boxes.append(check);
  }
  // The checked words are joined in box order, whatever order the starting text listed them in.
  auto text = [boxes] {
    std::vector<std::string> words;
    for (const QCheckBox* check : boxes) {
      if (check->isChecked()) words.push_back(ToCp932(check->property(kWordProperty).toString()));
    }
    return JoinListValue(words);
  };
  // The group title names the field, so no label is returned; Tab visits the individual check
  // boxes.
  return {nullptr, group, {boxes.begin(), boxes.end()}, text};
}

}  // namespace

FieldEditor MakeFieldEditor(const ItemFormField& field, QWidget* parent,
                            const std::function<void()>& onChange) {
  switch (field.editor) {
    case FieldEditorKind::Line:
      return LineEditor(field, parent, onChange);
    case FieldEditorKind::CheckBox:
      return CheckBoxEditor(field, parent, onChange);
    case FieldEditorKind::DropDown:
      return DropDownEditor(field, parent, onChange);
    case FieldEditorKind::CheckList:
      return CheckListEditor(field, parent, onChange);
  }
  // For a kind outside the four cases, an empty FieldEditor is returned, with no control and no
  // text function.
  return {};
}

}  // namespace rowsmith
