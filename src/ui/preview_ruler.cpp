/*
 * Draws the record column's header as a two-line ruler of byte positions, tens above and ones
 * below, in the header's font. Other sections, and a ruler length of 0, are drawn as an ordinary
 * header. SetRulerLength stores the length that sizeHint and paintSection read.
 */
#include "ui/preview_ruler.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>

#include "ui/preview_texts.h"
#include "ui/qt_text.h"

namespace rowsmith {
namespace {

// Column 0 holds the byte counts; the records are in column 1.
constexpr int kRulerColumn = 1;

}  // namespace

// Each multiple of ten ends at its own position. With 25 bytes, "10" fills characters 9–10 and
// "20" fills 19–20.
QString RulerTens(int bytes) {
  QString line(bytes, u' ');
  for (int position = 10; position <= bytes; position += 10) {
    const QString number = QString::number(position);
    line.replace(position - number.size(), number.size(), number);
  }
  return line;
}

// The last digit of each position: 12 bytes give "123456789012".
QString RulerOnes(int bytes) {
  QString line(bytes, u' ');
  for (int position = 1; position <= bytes; ++position) {
    line[position - 1] = QChar(u'0' + position % 10);
  }
  return line;
}

PreviewRuler::PreviewRuler(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  setSectionsClickable(false);
  setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void PreviewRuler::SetRulerLength(int bytes) {
  // An unchanged length skips the relayout and repaint.
  if (bytes == length_) return;
  length_ = bytes;
  setAccessibleDescription(bytes > 0 ? ToQString(preview_text::kRulerName) : QString());
  // The header's height depends on the length (see sizeHint), so the layout is asked again.
  updateGeometry();
  viewport()->update();
}

QSize PreviewRuler::sizeHint() const {
  QSize size = QHeaderView::sizeHint();
  // Two lines of digits plus 6 pixels.
  if (length_ > 0) size.setHeight(std::max(size.height(), 2 * fontMetrics().lineSpacing() + 6));
  return size;
}

void PreviewRuler::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  if (length_ == 0 || logicalIndex != kRulerColumn) {
    QHeaderView::paintSection(painter, rect, logicalIndex);
    return;
  }
  QStyleOptionHeader option;
  initStyleOption(&option);
  option.rect = rect;
  option.section = logicalIndex;
  // Draws only the section's frame and background; the ruler text is drawn over it.
  style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);

  // Item views start their text this far into the cell.
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  const int lineHeight = fontMetrics().lineSpacing();
  // The two lines are centred vertically in the section.
  const int top = rect.top() + (rect.height() - 2 * lineHeight) / 2;
  painter->save();
  painter->setPen(palette().color(QPalette::ButtonText));
  painter->setFont(font());
  const QRect lines(rect.left() + margin, top, rect.width() - margin, lineHeight);
  painter->drawText(lines, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, RulerTens(length_));
  painter->drawText(lines.translated(0, lineHeight),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, RulerOnes(length_));
  painter->restore();
}

}  // namespace rowsmith
