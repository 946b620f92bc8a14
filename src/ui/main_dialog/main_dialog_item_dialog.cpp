// The item dialog from the main window: a new item of a type after the
// seventeen, and 項目の変更 of any item in place (the menu, F2, a double-click
// on a row of the list).
#include <QItemSelectionModel>
#include <QTableWidget>

#include "ui/item_dialog/item_dialog.h"
#include "ui/item_dialog/item_dialog_texts.h"
#include "ui/item_dialog/item_form.h"
#include "ui/main_dialog/item_editor.h"
#include "ui/main_dialog/main_dialog.h"

namespace rowsmith {

void CROWSMITHDlg::AddItemThroughDialog(int32_t itemNo, int32_t typeCode) {
  OpenItemDialog(ItemForm::ForNewItem(itemNo, typeCode), [this](const ItemDef& item) {
    const ItemAddResult result = AddItemFromDialog(settings_.setup.items, item);
    if (!result.added) {
      ShowWarning(result.refusal);
      return;
    }
    ShowAddedItem(result.itemNo);
  });
}

void CROWSMITHDlg::OnEditItem() {
  const QModelIndexList selected = ItemList()->selectionModel()->selectedRows();
  if (selected.isEmpty()) {
    ShowWarning(item_dialog_text::kNothingToEdit);
    return;
  }
  EditItemAt(selected.constFirst().row());
}

void CROWSMITHDlg::EditItemAt(int row) {
  SelectListRow(row, true);
  const ItemDef& item = settings_.setup.items.At(row);
  const std::optional<ItemForm> form = ItemForm::ForItem(item);
  if (!form) {
    ShowWarning(NoFormMessage(item));
    return;
  }
  OpenItemDialog(*form, [this, row](const ItemDef& edited) {
    settings_.setup.items.ReplaceAt(row, edited);
    RefreshItemList();
    SelectListRow(row, true);
  });
}

void CROWSMITHDlg::OpenItemDialog(const ItemForm& form, std::function<void(const ItemDef&)> onOk) {
  auto* dialog = new ItemDialog(form, settings_.setup.genType, settings_.setup.options, this);
  // Window-modal and not waited for: the window's thread goes on serving the run.
  connect(dialog, &QDialog::finished, this, [dialog, onOk = std::move(onOk)](int result) {
    if (result == QDialog::Accepted) onOk(dialog->Item());
    dialog->deleteLater();
  });
  dialog->open();
}

}  // namespace rowsmith
