#pragma once
#include <optional>
#include <string>
#include <utility>

namespace rowsmith {

// The application: names itself to the desktop, then runs the main window
// until it is closed.
class CROWSMITHApp {
 public:
  // `settingsFile` (a native path from the command line) is opened once the
  // window is up, as its menu command would open it.
  explicit CROWSMITHApp(std::optional<std::string> settingsFile = std::nullopt)
      : settingsFile_(std::move(settingsFile)) {}

  // Needs a QApplication; returns the exit code of its event loop.
  int InitInstance();

 private:
  std::optional<std::string> settingsFile_;
};

}  // namespace rowsmith
