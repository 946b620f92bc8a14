#pragma once
// "項目の詳細": one labelled box per field of an item's form, top to bottom in
// Tab order, checked as they are typed. The problem shows in words under the
// boxes and OK stays disabled while there is one; Enter is OK, Esc cancels.
// Under it, a notice says when the item's texts would make the set-up's CSV
// file unreadable (quoting as-is); it warns and leaves OK as it is.
#include <QDialog>
#include <string>
#include <vector>

#include "model/output_options.h"
#include "model/record_formats.h"
#include "ui/item_dialog/field_editor.h"
#include "ui/item_dialog/item_form.h"

class QDialogButtonBox;

namespace rowsmith {

class ProblemLine;

class ItemDialog final : public QDialog {
  Q_OBJECT

 public:
  // `genType` and `options`: the file the item will be written into.
  ItemDialog(ItemForm form, int genType, const OutputOptions& options, QWidget* parent);

  // The item the values make; meant for once the dialog is accepted.
  ItemDef Item() const;

  const std::vector<FieldEditor>& Editors() const { return editors_; }
  QDialogButtonBox* Buttons() const { return buttons_; }
  ProblemLine* Problem() const { return problem_; }
  ProblemLine* Notice() const { return notice_; }

 private:
  std::vector<std::string> Texts() const;
  void Recheck();

  ItemForm form_;
  const RecordFormat* format_;  // nullptr for a mode number no format has
  OutputOptions options_;
  std::vector<FieldEditor> editors_;
  ProblemLine* problem_ = nullptr;
  ProblemLine* notice_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace rowsmith
