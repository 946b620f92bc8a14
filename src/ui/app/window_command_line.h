#pragma once
// rowsmith [SETTINGS_FILE], --help and --version. Qt's own options (-platform,
// -style, ...) are taken out by QApplication before the window's parse; --help
// and --version are looked for before QApplication exists, so they need no display.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace rowsmith {

struct WindowCommandLine {
  bool help = false;
  bool version = false;
  std::optional<std::string> settingsFile;  // native path, as given
  std::string error;                        // not empty: a usage error, described for the user
};

// `args` without the program name. --help and --version are found wherever
// they stand before "--", even after a usage error; "--" ends the options.
WindowCommandLine ParseWindowCommandLine(std::span<const std::string_view> args);

std::string_view WindowUsageText();

}  // namespace rowsmith
