#include "ui/output_options/output_options_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/dialog_buttons.h"
#include "ui/common/problem_line.h"
#include "ui/common/qt_text.h"
#include "ui/common/text_box_input.h"
#include "ui/output_options/output_option_rows.h"

namespace rowsmith {
namespace {

constexpr std::string_view kTitle = "出力オプション";
// Wide enough for the largest seed.
constexpr int kBoxDigits = 24;

}  // namespace

OutputOptionsDialog::OutputOptionsDialog(const OutputOptions& options, QWidget* parent)
    : QDialog(parent), initial_(options) {
  setWindowTitle(ToQString(kTitle));
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* rows = new QFormLayout;
  rows->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  for (const OutputOptionRow& row : OutputOptionRows()) {
    auto* box = new QLineEdit(this);
    LimitTextBox(box, row.maxBytes, row.typedDigitsOnly);
    box->setText(QString::fromStdString(row.show(options)));
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('0')) * kBoxDigits);
    box->setAccessibleName(ToQString(row.label));
    box->setAccessibleDescription(ToQString(row.explanation));
    auto* label = new QLabel(ToQString(row.label), this);
    label->setBuddy(box);
    rows->addRow(label, box);
    auto* explanation = new QLabel(ToQString(row.explanation), this);
    explanation->setWordWrap(true);
    rows->addRow(QString(), explanation);
    connect(box, &QLineEdit::textChanged, this, &OutputOptionsDialog::Recheck);
    boxes_.push_back(box);
  }
  layout->addLayout(rows);
  problem_ = new ProblemLine(1, this);
  layout->addWidget(problem_);
  buttons_ = MakeOkCancelButtons(this);
  layout->addWidget(buttons_);
  if (!boxes_.empty()) boxes_.front()->setFocus();
  Recheck();
}

OutputOptions OutputOptionsDialog::Options() const {
  OutputOptions options = initial_;
  const auto rows = OutputOptionRows();
  for (size_t i = 0; i < rows.size(); ++i) rows[i].store(BoxCp932(boxes_[i]), options);
  return options;
}

void OutputOptionsDialog::Recheck() {
  OutputOptions scratch = initial_;
  std::optional<std::string> problem;
  const auto rows = OutputOptionRows();
  for (size_t i = 0; i < rows.size() && !problem; ++i) {
    problem = rows[i].store(BoxCp932(boxes_[i]), scratch);
  }
  problem_->ShowProblem(problem.value_or(std::string()));
  OkButton(buttons_)->setEnabled(!problem);
}

}  // namespace rowsmith
