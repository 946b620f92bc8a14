#pragma once
// Work that shows dialogs over a window must wait until the window is on the
// screen: before that, the window system has not placed it, and a message box
// centred on it lands in the screen's corner.
#include <functional>

class QWidget;

namespace rowsmith {

// Runs `action` once, from the event loop, as soon as `window` (shown or
// about to be) is exposed on the screen; at once if it already is.
void WhenExposed(QWidget* window, std::function<void()> action);

}  // namespace rowsmith
