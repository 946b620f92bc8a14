#pragma once
// Draws a text record of the preview: only the characters inside the view, each
// at the cell its bytes give it, so that a line of thousands of bytes costs no
// more to draw than the part that shows, and stays under the ruler.
#include <QStyledItemDelegate>

namespace rowsmith {

class PreviewLineDelegate final : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

// Where item views start a cell's text, past its left edge.
int ItemTextMargin(const QWidget* widget);

}  // namespace rowsmith
