/*
 * Keeps windows inside the available area of their screen. The room left after the window system's
 * frame bounds a wanted size. Where content must scroll, a scroll bar's extent is added. A window
 * that sticks out is moved back inside.
 */
#include "ui/common/screen_fit.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace rowsmith {
namespace {

// The frame the window system draws round the window; none is known before
// the window is first shown.
QMargins FrameOf(const QWidget* window) {
  const QWindow* handle = window->windowHandle();
  return handle ? handle->frameMargins() : QMargins();
}

}  // namespace

QSize SizeWithinScreen(const QWidget* window, QSize wanted) {
  const QMargins frame = FrameOf(window);
  // With an available area of 1920×1040 and frame margins of 8, 8, 31 and 8, the room is
  // 1904×1001.
  const QSize room = window->screen()->availableGeometry().size() -
                     QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
  return wanted.boundedTo(room);
}

QSize SizeToShow(const QWidget* window, QSize content) {
  const QSize fits = SizeWithinScreen(window, content);
  const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
  QSize wanted = content;
  // Content too tall needs a vertical bar, whose width is added. Content too wide needs a
  // horizontal bar, whose height is added. The result can exceed what fits; FitWithinScreen bounds
  // it again.
  if (fits.height() < content.height()) wanted.rwidth() += bar;
  if (fits.width() < content.width()) wanted.rheight() += bar;
  return wanted;
}

void FitWithinScreen(QWidget* window, QSize wanted) {
  window->resize(SizeWithinScreen(window, wanted));
  const QRect area = window->screen()->availableGeometry();
  const QMargins frame = FrameOf(window);
  const QSize outer =
      window->size() + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
  // The frame's top-left corner is the window's position.
  QPoint corner = window->pos();
  // area.right()+1 is the exclusive right edge. For an area at x 0–1919 and an outer width of 800,
  // an x of 1500 becomes 1120. When the window is wider than the area, max puts it at area.left().
  corner.setX(std::max(area.left(), std::min(corner.x(), area.right() + 1 - outer.width())));
  corner.setY(std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - outer.height())));
  // Moves only when the corner changed.
  if (corner != window->pos()) window->move(corner);
}

}  // namespace rowsmith
