#pragma once
// "項目の詳細": one labelled box per field of an item's form, top to bottom in
// Tab order, checked as they are typed. The problem shows in words under the
// boxes and OK stays disabled while there is one; Enter is OK, Esc cancels.
#include <QDialog>
#include <string>
#include <vector>

#include "ui/item_dialog/field_editor.h"
#include "ui/item_dialog/item_form.h"

class QDialogButtonBox;

namespace rowsmith {

class ProblemLine;

class ItemDialog final : public QDialog {
  Q_OBJECT

 public:
  ItemDialog(ItemForm form, QWidget* parent);

  // The item the values make; meant for once the dialog is accepted.
  ItemDef Item() const;

  const std::vector<FieldEditor>& Editors() const { return editors_; }
  QDialogButtonBox* Buttons() const { return buttons_; }
  ProblemLine* Problem() const { return problem_; }

 private:
  std::vector<std::string> Texts() const;
  void Recheck();

  ItemForm form_;
  std::vector<FieldEditor> editors_;
  ProblemLine* problem_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace rowsmith
