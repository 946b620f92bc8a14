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

// Resizes `window` to SizeWithinScreen(wanted) and moves it, where needed,
// so that it lies inside that area.
void FitWithinScreen(QWidget* window, QSize wanted);

}  // namespace rowsmith
