/*
 * Paints one text record of the preview. The style draws the item's background and focus with the
 * text taken out. Then only the slice of the text inside the viewport is drawn, spaced by
 * SpacedText and placed at the cell where that slice begins. A cell is the advance of '0' in the
 * item's font, counted from ItemTextMargin past the item's left edge, as the ruler counts its
 * positions.
 */
#include "ui/preview/preview_line_delegate.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>

#include "ui/preview/character_cells.h"
#include "ui/preview/preview_model.h"

namespace rowsmith {

int ItemTextMargin(const QWidget* widget) {
  const QStyle* style = widget ? widget->style() : QApplication::style();
  return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

void PreviewLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  const QString text = cell.text;
  // Cleared so that drawControl does not draw the whole text itself.
  cell.text.clear();
  const QWidget* view = option.widget;
  const QStyle* style = view ? view->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);  // background, focus

  const auto* area = qobject_cast<const QAbstractScrollArea*>(view);
  // Without a scroll area, the item's own right edge bounds what shows.
  const int visibleRight = area ? area->viewport()->width() : option.rect.right() + 1;
  const double cellWidth = QFontMetricsF(cell.font).horizontalAdvance(u'0');
  const double origin = option.rect.left() + ItemTextMargin(view);
  // For an item scrolled partly off the left, this is the first visible cell; it is 0 otherwise.
  const double from = std::max(0.0, (std::max(0, option.rect.left()) - origin) / cellWidth);
  const double to = (std::min(visibleRight, option.rect.right() + 1) - origin) / cellWidth;
  const QByteArray cells = index.data(PreviewModel::kCellsRole).toByteArray();
  const VisibleSpan span = VisibleText(text, cells, from, to);
  if (span.count == 0) return;

  painter->save();
  painter->setFont(cell.font);
  painter->setPen(cell.palette.color(cell.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                         : QPalette::Text));
  painter->setClipRect(option.rect);
  const QRectF line(origin + span.firstCell * cellWidth, option.rect.top(),
                    option.rect.right() + 1 - origin, option.rect.height());
  painter->drawText(
      line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
      SpacedText(QStringView(text).mid(span.first, span.count), cells.mid(span.first, span.count)));
  painter->restore();
}

}  // namespace rowsmith
