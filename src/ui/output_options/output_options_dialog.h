#pragma once
// "出力オプション": one labelled control per row of OutputOptionRows, each
// with the line that explains it: a drop-down for an option of words, a box
// for the seed, checked as it is typed. The problem shows in words and OK
// stays disabled while there is one; Tab walks the rows top to bottom, Enter
// is OK, Esc cancels.
#include <QDialog>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/output_options.h"
#include "ui/output_options/output_option_rows.h"

class QDialogButtonBox;

namespace rowsmith {

class ProblemLine;

class OutputOptionsDialog final : public QDialog {
  Q_OBJECT

 public:
  OutputOptionsDialog(const OutputOptions& options, QWidget* parent);

  // The options the controls make; meant for once the dialog is accepted.
  OutputOptions Options() const;

  // The control of the option `key` (a QLineEdit or a QComboBox); nullptr for
  // an unknown key.
  QWidget* Control(std::string_view key) const;
  QDialogButtonBox* Buttons() const { return buttons_; }
  ProblemLine* Problem() const { return problem_; }

 private:
  struct RowControl {
    OutputOptionRow row;
    QWidget* control;
    std::function<std::string()> text;  // the box text, or the chosen word
  };

  RowControl MakeControl(const OutputOptionRow& row, const OutputOptions& options);
  void Recheck();

  OutputOptions initial_;
  std::vector<RowControl> rows_;
  ProblemLine* problem_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace rowsmith
