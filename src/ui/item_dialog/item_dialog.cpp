/*
 * Builds one editor per form field in a form layout, then a problem line, a CSV notice and the OK
 * and Cancel buttons. Every edit calls Recheck, which reads all editors' texts in field order,
 * asks the form for a problem and enables OK only when there is none. When there is no problem and
 * the mode has a record format, Recheck also shows any CSV hazard the item would cause.
 */
#include "ui/item_dialog/item_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/csv_text_hazards.h"
#include "ui/common/csv_hazard_text.h"
#include "ui/common/dialog_buttons.h"
#include "ui/common/problem_line.h"
#include "ui/common/qt_text.h"
#include "ui/common/scrolling_content.h"
#include "ui/item_dialog/item_dialog_texts.h"

namespace rowsmith {
namespace {

// The longest problem texts take two lines at the dialog's width.
constexpr int kProblemLines = 2;

}  // namespace

ItemDialog::ItemDialog(ItemForm form, int genType, const OutputOptions& options, QWidget* parent)
    : QDialog(parent),
      form_(std::move(form)),
      format_(FormatOfGenType(genType)),
      options_(options) {
  setWindowTitle(ToQString(item_dialog_text::kTitle));
  auto* layout = new QVBoxLayout(ScrollingContent(this));
  // With a fixed size constraint, the dialog's size follows its content.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* heading = new QLabel(ToQString(form_.Heading()), this);
  heading->setObjectName(QStringLiteral("heading"));
  layout->addWidget(heading);

  auto* fields = new QFormLayout;
  fields->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  fields->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  for (const ItemFormField& field : form_.Fields()) {
    FieldEditor editor = MakeFieldEditor(field, this, [this] { Recheck(); });
    if (editor.label) {
      fields->addRow(editor.label, editor.control);
    } else {
      fields->addRow(editor.control);
    }
    // Moving the editor into the vector leaves the widget pointers it holds unchanged; they are
    // owned by the dialog.
    editors_.push_back(std::move(editor));
  }
  layout->addLayout(fields);

  problem_ = new ProblemLine(kProblemLines, this);
  problem_->setObjectName(QStringLiteral("problem"));
  layout->addWidget(problem_);
  notice_ = new ProblemLine(kProblemLines, this);
  notice_->setObjectName(QStringLiteral("csvNotice"));
  layout->addWidget(notice_);
  buttons_ = MakeOkCancelButtons(this);
  layout->addWidget(buttons_);

  // Tab walks the boxes top to bottom, then the buttons.
  QWidget* previous = nullptr;
  for (const FieldEditor& editor : editors_) {
    for (QWidget* widget : editor.focusOrder) {
      // The chain runs through every focus widget of every editor, so a check list contributes
      // each of its boxes.
      if (previous) setTabOrder(previous, widget);
      previous = widget;
    }
  }
  if (previous) setTabOrder(previous, buttons_);
  if (!editors_.empty()) editors_.front().focusOrder.front()->setFocus();

  // The problem line must hold its longest text within the width of the boxes.
  problem_->setMaximumWidth(fields->sizeHint().width());
  notice_->setMaximumWidth(fields->sizeHint().width());
  // The first check sets the problem line, the state of OK and the notice for the starting values.
  Recheck();
}

ItemDef ItemDialog::Item() const {
  return form_.Item(Texts());
}

std::vector<std::string> ItemDialog::Texts() const {
  std::vector<std::string> texts;
  // Texts are in form field order, because editors_ was filled in the same order as
  // form_.Fields().
  for (const FieldEditor& editor : editors_) texts.push_back(editor.text());
  return texts;
}

void ItemDialog::Recheck() {
  const std::optional<ItemFormProblem> problem = form_.Problem(Texts());
  // An empty string clears the problem line.
  problem_->ShowProblem(problem ? problem->message : std::string());
  OkButton(buttons_)->setEnabled(!problem);
  std::optional<CsvTextHazard> hazard;
  // The hazard check runs only when the texts raise no problem and the mode has a record format.
  if (!problem && format_) hazard = CsvHazardOf(form_.Item(Texts()), *format_, options_);
  // The single hazard is passed as a span of one element.
  notice_->ShowProblem(hazard ? CsvHazardsText({&*hazard, 1}) : std::string());
  // The box at fault tells a screen reader why, when it has the focus.
  for (size_t i = 0; i < editors_.size(); ++i) {
    // problem->field indexes editors_; only that editor's widgets get the description, and every
    // other editor's description is cleared.
    const QString why = problem && problem->field == i ? problem_->text() : QString();
    for (QWidget* widget : editors_[i].focusOrder) widget->setAccessibleDescription(why);
  }
}

}  // namespace rowsmith
