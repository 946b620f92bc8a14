#pragma once
// What the main window is to assistive technology: a frame named by its title.
// A plain QWidget made a window would otherwise report itself as a filler,
// which screen readers do not announce as a window.
class QWidget;

namespace rowsmith {

// Makes `window` a frame (AT-SPI role "frame") for assistive technology.
void PresentAsFrame(QWidget* window);

}  // namespace rowsmith
