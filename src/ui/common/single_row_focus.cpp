/*
 * Keeps a list view's current row and selected row the same. On focus-in, a filter makes the
 * selected row, or else the first, current. A connection selects any row that becomes current
 * without being selected.
 */
#include "ui/common/single_row_focus.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QItemSelectionModel>

namespace rowsmith {
namespace {

constexpr auto kSelectRow = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;

class FocusOnSelectedRow final : public QObject {
 public:
  explicit FocusOnSelectedRow(QAbstractItemView* list) : QObject(list), list_(list) {}

  // Runs before the view's own focus handling, which would make the first
  // row current without selecting it.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) MakeSelectedRowCurrent();
    return QObject::eventFilter(watched, event);
  }

 private:
  void MakeSelectedRowCurrent() {
    QItemSelectionModel* selection = list_->selectionModel();
    // When a current row is already set, the view's own handling has nothing to correct, so
    // nothing changes.
    if (selection->currentIndex().isValid()) return;
    const QModelIndexList selected = selection->selectedRows();
    // With nothing selected the first row is taken. An empty model then returns at the next check,
    // since 0 >= 0.
    const int row = selected.isEmpty() ? 0 : selected.constFirst().row();
    if (row >= list_->model()->rowCount()) return;
    const bool autoScroll = list_->hasAutoScroll();
    // setCurrentIndex would otherwise scroll to the row. The earlier setting is restored right
    // after.
    list_->setAutoScroll(false);  // the focus alone never scrolls the list
    selection->setCurrentIndex(list_->model()->index(row, 0), kSelectRow);
    list_->setAutoScroll(autoScroll);
  }

  QAbstractItemView* list_;
};

}  // namespace

void KeepCurrentRowSelected(QAbstractItemView* list) {
  list->installEventFilter(new FocusOnSelectedRow(list));
  QItemSelectionModel* selection = list->selectionModel();
  QObject::connect(selection, &QItemSelectionModel::currentRowChanged, list,
                   [selection](const QModelIndex& current) {
                     // Only an unselected current row is selected. Calling ClearAndSelect on an
                     // already selected row would drop the other selected rows.
                     if (current.isValid() && !selection->isRowSelected(current.row())) {
                       selection->select(current, kSelectRow);
                     }
                   });
}

}  // namespace rowsmith
