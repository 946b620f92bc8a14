#pragma once
// Windows sized for their content can be larger than a small screen, or a
// large scale factor: a window must still fit the screen's available area
// (without panels), so that every control can be reached.
#include <QSize>

class QWidget;

namespace rowsmith {

// `wanted`, made no larger than what fits, with the window's frame, in the
// available area of the screen `window` is on.
QSize SizeWithinScreen(const QWidget* window, QSize wanted);

// The size that shows all of `content` (a scroll area's widget that fills
// `window`), or as much as fits: where one side must scroll, its scroll bar
// takes room from the other.
QSize SizeToShow(const QWidget* window, QSize content);

// Resizes `window` to SizeWithinScreen(wanted) and moves it, where needed,
// so that it lies inside that area.
void FitWithinScreen(QWidget* window, QSize wanted);

}  // namespace rowsmith
