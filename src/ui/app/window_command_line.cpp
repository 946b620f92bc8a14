/*
 * Parses the window's own arguments in one pass into a WindowCommandLine, keeping only the first
 * usage error, and gives the fixed help text. The caller decides what help, version or an error
 * lead to.
 */
#include "ui/app/window_command_line.h"

namespace rowsmith {

WindowCommandLine ParseWindowCommandLine(std::span<const std::string_view> args) {
  WindowCommandLine result;
  // Only the first error is kept: with "-x a b", the message names '-x' and not the second file.
  auto fail = [&result](std::string message) {
    if (result.error.empty()) result.error = std::move(message);
  };
  bool optionsEnded = false;
  for (std::string_view arg : args) {
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && arg == "--help") {
      result.help = true;
    } else if (!optionsEnded && arg == "--version") {
      result.version = true;
    } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
      fail("unrecognized option '" + std::string(arg) + "'");
    } else if (result.settingsFile) {
      fail("more than one settings file given");
    } else {
      result.settingsFile = std::string(arg);
    }
  }
  return result;
}

std::string_view WindowUsageText() {
  return "Usage: rowsmith [OPTION]... [SETTINGS_FILE]\n"
         "Open the ROWSMITH (ロウスミス) window, which writes test-data files (CSV or\n"
         "fixed-width text, Shift_JIS with CR LF line ends).\n"
         "\n"
         "With SETTINGS_FILE, the window opens that file as \"設定内容を開く\" in its\n"
         "ファイル menu does: with the same questions and messages, and nothing changed\n"
         "in the window when the file is refused.\n"
         "\n"
         "      --help     display this help and exit\n"
         "      --version  output version information and exit\n"
         "\n"
         "Qt's own options, such as -platform or -style, are accepted as well.\n"
         "rowsmith-batch runs a settings file without the window.\n";
}

}  // namespace rowsmith
