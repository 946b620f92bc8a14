#pragma once
// The column headers of the preview table. For text layouts the record column
// carries a ruler of byte positions, drawn in the table's fixed-width font
// where the cells draw their text, so that its marks stand over the bytes they
// count (a double-byte character is two half-width cells wide in that font).
#include <QHeaderView>

namespace rowsmith {

class PreviewRuler final : public QHeaderView {
  Q_OBJECT

 public:
  explicit PreviewRuler(QWidget* parent);

  // 0 turns the ruler off; otherwise it counts this many byte positions.
  void SetRulerLength(int bytes);
  int RulerLength() const { return length_; }

  QSize sizeHint() const override;

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

 private:
  int length_ = 0;
};

// The ruler's two lines: every tenth position's number ending above it, and
// the last digit of every position.
QString RulerTens(int bytes);
QString RulerOnes(int bytes);

}  // namespace rowsmith
