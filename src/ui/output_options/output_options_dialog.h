#pragma once
// "出力オプション": one labelled box per row of OutputOptionRows, each with
// the line that explains it, checked as it is typed. The problem shows in
// words and OK stays disabled while there is one; Enter is OK, Esc cancels.
#include <QDialog>
#include <vector>

#include "model/output_options.h"

class QDialogButtonBox;
class QLineEdit;

namespace rowsmith {

class ProblemLine;

class OutputOptionsDialog final : public QDialog {
  Q_OBJECT

 public:
  OutputOptionsDialog(const OutputOptions& options, QWidget* parent);

  // The options the boxes make; meant for once the dialog is accepted.
  OutputOptions Options() const;

  const std::vector<QLineEdit*>& Boxes() const { return boxes_; }
  QDialogButtonBox* Buttons() const { return buttons_; }
  ProblemLine* Problem() const { return problem_; }

 private:
  void Recheck();

  OutputOptions initial_;
  std::vector<QLineEdit*> boxes_;  // one per row
  ProblemLine* problem_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace rowsmith
