#pragma once
// The column headers of the preview table. For text layouts the record column
// carries a ruler of byte positions, drawn in the table's fixed-width font
// where the cells draw their text, so that its marks stand over the bytes they
// count (every character is drawn over as many cells as it has bytes). For
// text with items it marks where each item begins and, when its width fixes
// it, ends, and names the item under the pointer in a tooltip.
#include <QHeaderView>
#include <QList>

#include "ui/preview/preview_table.h"

namespace rowsmith {

class PreviewRuler final : public QHeaderView {
  Q_OBJECT

 public:
  explicit PreviewRuler(QWidget* parent);

  // 0 turns the ruler off; otherwise it counts this many byte positions.
  void SetRulerLength(int bytes);
  int RulerLength() const { return length_; }
  // The fields it marks; none for layouts other than text with items.
  void SetFields(QList<RulerField> fields);
  const QList<RulerField>& Fields() const { return fields_; }

  // The byte (from 0) under the x position `x` of the viewport; -1 off the
  // ruler.
  int ByteAt(int x) const;
  // The x position in the viewport of the line between byte `byte` - 1 and `byte`.
  double BoundaryX(int byte) const;

  QSize sizeHint() const override;

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
  bool viewportEvent(QEvent* event) override;

 private:
  void PaintFields(QPainter* painter, const QRect& rect, int first, int last) const;
  void Describe();

  int length_ = 0;
  QList<RulerField> fields_;
};

// The ruler's two lines: every tenth position's number ending above it, and
// the last digit of every position.
QString RulerTens(int bytes);
QString RulerOnes(int bytes);

}  // namespace rowsmith
