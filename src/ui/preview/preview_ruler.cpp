/*
 * Draws the preview's column headers and, while a length is set, turns column 1 into a two-line
 * ruler of byte positions. It shades every other field of fixed width and marks each field
 * boundary. It shares the delegate's geometry: a cell is the advance of '0' in the header's font,
 * counted from ItemTextMargin past the section's left edge, and BoundaryX and ByteAt convert
 * between that and viewport x. SetRulerLength and SetFields refresh the accessible description
 * through Describe and repaint; a tooltip names the field under the pointer. Only the positions
 * inside the viewport are painted.
 */
#include "ui/preview/preview_ruler.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QToolTip>
#include <algorithm>

#include "ui/common/qt_text.h"
#include "ui/preview/preview_line_delegate.h"
#include "ui/preview/preview_texts.h"
#include "ui/preview/ruler_fields.h"

namespace rowsmith {
namespace {

constexpr int kRulerColumn = 1;
// Every other fixed field is shaded, so that neighbours stand apart.
constexpr int kShadeAlpha = 40;

}  // namespace

QString RulerTens(int bytes) {
  QString line(bytes, u' ');
  // Example: for 25 bytes, "10" fills positions 9 and 10 and "20" fills positions 19 and 20, each
  // number ending over the position it counts.
  for (int position = 10; position <= bytes; position += 10) {
    const QString number = QString::number(position);
    line.replace(position - number.size(), number.size(), number);
  }
  return line;
}

QString RulerOnes(int bytes) {
  QString line(bytes, u' ');
  for (int position = 1; position <= bytes; ++position) {
    // Example: position 10 shows '0', position 13 shows '3'.
    line[position - 1] = QChar(u'0' + position % 10);
  }
  return line;
}

PreviewRuler::PreviewRuler(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  setSectionsClickable(false);
  setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void PreviewRuler::SetRulerLength(int bytes) {
  // An unchanged length skips the new description and relayout.
  if (bytes == length_) return;
  length_ = bytes;
  Describe();
  // The height sizeHint gives depends on whether the ruler is on.
  updateGeometry();
  viewport()->update();
}

void PreviewRuler::SetFields(QList<RulerField> fields) {
  fields_ = std::move(fields);
  Describe();
  viewport()->update();
}

void PreviewRuler::Describe() {
  if (length_ == 0) {
    setAccessibleDescription(QString());
  } else if (fields_.isEmpty()) {
    setAccessibleDescription(ToQString(preview_text::kRulerName));
  } else {
    setAccessibleDescription(ToQString(preview_text::kRulerFields).arg(FieldsDescription(fields_)));
  }
}

double PreviewRuler::BoundaryX(int byte) const {
  const double cellWidth = QFontMetricsF(font()).horizontalAdvance(u'0');
  return sectionViewportPosition(kRulerColumn) + ItemTextMargin(this) + byte * cellWidth;
}

int PreviewRuler::ByteAt(int x) const {
  if (length_ == 0 || logicalIndexAt(x) != kRulerColumn) return -1;
  const double cellWidth = QFontMetricsF(font()).horizontalAdvance(u'0');
  const double cell = (x - BoundaryX(0)) / cellWidth;
  // An x in the margin before byte 0 gives -1.
  return cell < 0 ? -1 : static_cast<int>(cell);
}

QSize PreviewRuler::sizeHint() const {
  QSize size = QHeaderView::sizeHint();
  // Room for the tens and ones lines plus 6 pixels.
  if (length_ > 0) size.setHeight(std::max(size.height(), 2 * fontMetrics().lineSpacing() + 6));
  return size;
}

bool PreviewRuler::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip && !fields_.isEmpty()) {
    auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = FieldTipAt(fields_, ByteAt(help->pos().x()));
    if (tip.isEmpty()) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(help->globalPos(), tip, viewport());
    }
    // The tooltip event is taken here even when there is no tip, hiding any tip already shown.
    return true;
  }
  return QHeaderView::viewportEvent(event);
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
  // The +1 takes in a position only partly in sight; both ends stay within 0 to length_.
  const int last = std::clamp(
      static_cast<int>((std::min(viewport()->width(), rect.right() + 1) - origin) / cellWidth) + 1,
      first, length_);
  painter->save();
  painter->setClipRect(rect);
  PaintFields(painter, rect, first, last);
  const int lineHeight = fontMetrics().lineSpacing();
  const int top = rect.top() + (rect.height() - 2 * lineHeight) / 2;
  painter->setPen(palette().color(QPalette::ButtonText));
  painter->setFont(font());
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

void PreviewRuler::PaintFields(QPainter* painter, const QRect& rect, int first, int last) const {
  if (fields_.isEmpty()) return;
  const double cellWidth = QFontMetricsF(font()).horizontalAdvance(u'0');
  const double origin = rect.left() + ItemTextMargin(this);
  QColor shade = palette().color(QPalette::Highlight);
  shade.setAlpha(kShadeAlpha);
  // Stepping by 2 shades every other field; a field with no width is not shaded but still takes
  // its turn.
  for (qsizetype i = 0; i < fields_.size(); i += 2) {
    const RulerField& field = fields_[i];
    if (!field.width || field.first > last || field.first + *field.width < first) continue;
    painter->fillRect(QRectF(origin + field.first * cellWidth, rect.top(), *field.width * cellWidth,
                             rect.height()),
                      shade);
  }
  painter->setPen(QPen(palette().color(QPalette::Highlight), 2));
  // Boundaries are drawn as a 2-pixel highlight line, and only where they are in sight.
  for (int byte : FieldBoundaries(fields_)) {
    if (byte < first || byte > last) continue;
    const double x = origin + byte * cellWidth;
    painter->drawLine(QPointF(x, rect.top()), QPointF(x, rect.bottom()));
  }
}

}  // namespace rowsmith
