// The item editor: adding an item from the editor's boxes (or, for a type
// after the seventeen, through the item dialog), deleting the selected one,
// and redrawing the list from the ItemTable.
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableWidget>

#include "platform/cp932.h"
#include "platform/visible_text.h"
#include "types/type_catalogue.h"
#include "ui/common/text_box_input.h"
#include "ui/common/window_texts.h"
#include "ui/main_dialog/control_ids.h"
#include "ui/main_dialog/item_editor.h"
#include "ui/main_dialog/main_dialog.h"
#include "ui/main_dialog/type_box.h"

namespace rowsmith {

void CROWSMITHDlg::OnSetItem() {
  ItemEditorInput input;
  input.itemNoText = Combo(id::kItemNo)->currentText().toStdString();
  input.typeCode = ChosenTypeCode(Combo(id::kDataType));
  if (IsNewDataType(input.typeCode)) {
    // Its settings come from the item dialog, once the number is known to be free.
    const ItemAddResult checked = CheckNewItemNumber(settings_.setup.items, input.itemNoText);
    if (!checked.refusal.empty()) {
      ShowWarning(checked.refusal);
      return;
    }
    AddItemThroughDialog(checked.itemNo, input.typeCode);
    return;
  }
  input.dataLenText = BoxCp932(Edit(id::kDataLen));
  input.initValueText = BoxCp932(Edit(id::kInitValue));
  input.incrementText = BoxCp932(Edit(id::kIncrement));
  input.stringText = BoxCp932(Edit(id::kString));

  const ItemAddResult result = AddItemFromEditor(settings_.setup.items, input);
  if (!result.added) {
    ShowWarning(result.refusal);
    return;
  }
  ShowAddedItem(result.itemNo);
}

void CROWSMITHDlg::ShowAddedItem(int32_t itemNo) {
  RefreshItemList();
  SelectListRow(settings_.setup.items.Count() - 1, true);

  // Propose the next number: the entry at position n reads n + 1.
  QComboBox* itemNos = Combo(id::kItemNo);
  if (itemNo < itemNos->count()) {
    itemNos->setCurrentIndex(itemNo);
  } else {
    itemNos->setCurrentIndex(-1);
    itemNos->setEditText(QString());
  }
}

void CROWSMITHDlg::OnDeleteItem() {
  const QModelIndexList selected = ItemList()->selectionModel()->selectedRows();
  if (selected.isEmpty()) {
    ShowWarning(ui_text::kNothingToDelete);
    return;
  }
  const int row = selected.constFirst().row();
  settings_.setup.items.RemoveAt(row);
  RefreshItemList();
  if (row >= 1) {
    SelectListRow(row - 1, true);
  } else if (settings_.setup.items.Count() > 0) {
    SelectListRow(0, false);
  }
}

void CROWSMITHDlg::RefreshItemList() {
  QTableWidget* list = ItemList();
  list->clearContents();
  list->setRowCount(settings_.setup.items.Count());
  for (int32_t row = 0; row < settings_.setup.items.Count(); ++row) {
    const auto texts = ItemRowTexts(settings_.setup.items.At(row));
    for (int column = 0; column < static_cast<int>(texts.size()); ++column) {
      // A CR or ESC in an item's text is shown spelled out; the item keeps it.
      const std::string shown = VisibleControlChars(texts[static_cast<size_t>(column)]);
      list->setItem(row, column,
                    new QTableWidgetItem(QString::fromStdString(Cp932ToUtf8Lossy(shown))));
    }
  }
  list->clearSelection();
  // Lay the rows out now: scrolling to a new row must see the new scroll range.
  list->doItemsLayout();
  emit SetupChanged();
  UpdateSizeEstimateOfValues();
}

void CROWSMITHDlg::SelectListRow(int row, bool scrollIntoView) {
  QTableWidget* list = ItemList();
  const QModelIndex index = list->model()->index(row, 0);
  if (scrollIntoView) list->scrollTo(index, QAbstractItemView::EnsureVisible);
  // The row becomes the current one too, so that the arrow keys and F2 go on
  // from it; whether the list scrolls stays `scrollIntoView`'s choice.
  const bool autoScroll = list->hasAutoScroll();
  list->setAutoScroll(false);
  list->selectionModel()->setCurrentIndex(
      index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  list->setAutoScroll(autoScroll);
}

}  // namespace rowsmith
