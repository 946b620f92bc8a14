#pragma once

namespace rowsmith {

// The application: names itself to the desktop, then runs the main window
// until it is closed.
class CROWSMITHApp {
 public:
  // Needs a QApplication; returns the exit code of its event loop.
  int InitInstance();
};

}  // namespace rowsmith
