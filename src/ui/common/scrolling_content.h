#pragma once
// A dialog sized to its content, as a fixed-size dialog is, that never runs
// off a small screen: where the screen's available area is smaller than the
// content, the dialog takes what fits and its content scrolls.
class QScrollArea;
class QWidget;

namespace rowsmith {

// A scroll area that shows nothing of its own (no frame, no Tab stop) round
// a widget that fills it while there is room.
QScrollArea* PlainScrollArea(QWidget* parent);

// Puts a scroll area into `window` and returns the widget inside it, on which
// the caller lays out the window's controls (with a fixed-size layout). The
// window follows the content's size as far as the screen allows.
QWidget* ScrollingContent(QWidget* window);

}  // namespace rowsmith
