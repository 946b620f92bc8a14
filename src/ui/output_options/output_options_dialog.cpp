/*
 * Builds the options dialog from OutputOptionRows: each row gets a QLineEdit or QComboBox filled
 * from the given options, a buddy label and a wrapped explanation beneath it. Tab runs through the
 * controls in row order and on to the buttons. Every edit calls Recheck, which replays all rows'
 * texts onto a copy of initial_, shows the first problem and disables OK while there is one.
 * Options replays the same texts onto its own copy without looking at problems. Both start from
 * initial_, so fields no row edits keep their given values.
 */
#include "ui/output_options/output_options_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/common/dialog_buttons.h"
#include "ui/common/problem_line.h"
#include "ui/common/qt_text.h"
#include "ui/common/scrolling_content.h"
#include "ui/common/text_box_input.h"

namespace rowsmith {
namespace {

constexpr std::string_view kTitle = "出力オプション";
// Wide enough for the largest seed and for a moment.
constexpr int kBoxDigits = 24;
// The explanations wrap at about this many full-width characters.
constexpr int kExplanationChars = 34;

}  // namespace

OutputOptionsDialog::OutputOptionsDialog(const OutputOptions& options, QWidget* parent)
    : QDialog(parent), initial_(options) {
  setWindowTitle(ToQString(kTitle));
  auto* layout = new QVBoxLayout(ScrollingContent(this));
  // The dialog takes the size hint of its contents and cannot be resized by hand.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* rows = new QFormLayout;
  rows->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The wrap width follows the font: the advance of one full-width character times
  // kExplanationChars.
  const int explanationWidth = fontMetrics().horizontalAdvance(QChar(u'あ')) * kExplanationChars;
  QWidget* previous = nullptr;
  for (const OutputOptionRow& row : OutputOptionRows()) {
    RowControl made = MakeControl(row, options);
    made.control->setAccessibleName(ToQString(row.label));
    made.control->setAccessibleDescription(ToQString(row.explanation));
    auto* label = new QLabel(ToQString(row.label), this);
    label->setBuddy(made.control);
    rows->addRow(label, made.control);
    auto* explanation = new QLabel(ToQString(row.explanation), this);
    explanation->setWordWrap(true);
    explanation->setFixedWidth(explanationWidth);
    rows->addRow(QString(), explanation);
    if (previous) setTabOrder(previous, made.control);
    previous = made.control;
    rows_.push_back(std::move(made));
  }
  layout->addLayout(rows);
  problem_ = new ProblemLine(1, this);
  layout->addWidget(problem_);
  buttons_ = MakeOkCancelButtons(this);
  layout->addWidget(buttons_);
  if (previous) setTabOrder(previous, buttons_);
  if (!rows_.empty()) rows_.front().control->setFocus();
  // Checking once at the start disables OK if a value given in `options` is already refused.
  Recheck();
}

OutputOptionsDialog::RowControl OutputOptionsDialog::MakeControl(const OutputOptionRow& row,
                                                                 const OutputOptions& options) {
  const QString value = QString::fromStdString(OptionValueText(options, row.key));
  if (row.choices.empty()) {
    auto* box = new QLineEdit(this);
    LimitTextBox(box, row.maxBytes, row.digitsOnly);
    box->setText(value);
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('0')) * kBoxDigits);
    connect(box, &QLineEdit::textChanged, this, &OutputOptionsDialog::Recheck);
    return {row, box, [box] { return BoxCp932(box); }};
  }
  auto* combo = new QComboBox(this);
  for (const OptionChoice& choice : row.choices) {
    combo->addItem(ToQString(choice.text), ToQString(choice.word));
  }
  // findData gives -1 for a stored word that is no choice; clamping to 0 then selects the first
  // choice.
  combo->setCurrentIndex(std::max(0, combo->findData(value)));
  connect(combo, &QComboBox::currentIndexChanged, this, &OutputOptionsDialog::Recheck);
  return {row, combo, [combo] { return combo->currentData().toString().toStdString(); }};
}

QWidget* OutputOptionsDialog::Control(std::string_view key) const {
  for (const RowControl& made : rows_) {
    if (made.row.key == key) return made.control;
  }
  return nullptr;
}

OutputOptions OutputOptionsDialog::Options() const {
  OutputOptions options = initial_;
  // The results are dropped here; any problem is what Recheck reports.
  for (const RowControl& made : rows_) StoreOptionText(made.row, made.text(), options);
  return options;
}

void OutputOptionsDialog::Recheck() {
  OutputOptions scratch = initial_;
  std::optional<std::string> problem;
  // Stops at the first refused row, so only the topmost problem is shown; the rows above it have
  // already been stored into scratch.
  for (size_t i = 0; i < rows_.size() && !problem; ++i) {
    problem = StoreOptionText(rows_[i].row, rows_[i].text(), scratch);
  }
  problem_->ShowProblem(problem.value_or(std::string()));
  OkButton(buttons_)->setEnabled(!problem);
}

}  // namespace rowsmith
