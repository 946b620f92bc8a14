#include "ui/preview/preview_ruler.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>
#include <algorithm>

#include "ui/common/qt_text.h"
#include "ui/preview/preview_line_delegate.h"
#include "ui/preview/preview_texts.h"

namespace rowsmith {
namespace {

constexpr int kRulerColumn = 1;

}  // namespace

QString RulerTens(int bytes) {
  QString line(bytes, u' ');
  for (int position = 10; position <= bytes; position += 10) {
    const QString number = QString::number(position);
    line.replace(position - number.size(), number.size(), number);
  }
  return line;
}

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
  if (bytes == length_) return;
  length_ = bytes;
  setAccessibleDescription(bytes > 0 ? ToQString(preview_text::kRulerName) : QString());
  updateGeometry();
  viewport()->update();
}

QSize PreviewRuler::sizeHint() const {
  QSize size = QHeaderView::sizeHint();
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
  style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);

  // Only the positions in sight are drawn, where the cells draw their bytes.
  const double cellWidth = QFontMetricsF(font()).horizontalAdvance(u'0');
  const double origin = rect.left() + ItemTextMargin(this);
  const int first =
      std::clamp(static_cast<int>((std::max(0, rect.left()) - origin) / cellWidth), 0, length_);
  const int last = std::clamp(
      static_cast<int>((std::min(viewport()->width(), rect.right() + 1) - origin) / cellWidth) + 1,
      first, length_);
  const int lineHeight = fontMetrics().lineSpacing();
  const int top = rect.top() + (rect.height() - 2 * lineHeight) / 2;
  painter->save();
  painter->setPen(palette().color(QPalette::ButtonText));
  painter->setFont(font());
  painter->setClipRect(rect);
  // The tens line starts a little earlier, so that a number ending in sight shows whole.
  const int tensFirst = std::max(0, first - 10);
  const QRectF tens(origin + tensFirst * cellWidth, top, (last - tensFirst + 1) * cellWidth,
                    lineHeight);
  painter->drawText(tens, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    RulerTens(last).mid(tensFirst));
  const QRectF ones(origin + first * cellWidth, top + lineHeight, (last - first + 1) * cellWidth,
                    lineHeight);
  painter->drawText(ones, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    RulerOnes(last).mid(first));
  painter->restore();
}

}  // namespace rowsmith
