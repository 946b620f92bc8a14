/*
 * Reads the command line twice: once before QApplication exists, so --help and --version work
 * without a display, and again after QApplication has removed its own options. Only the second
 * reading reports errors, exiting with 2; otherwise the window application runs with any settings
 * file given.
 */
#include <QApplication>
#include <cstdio>
#include <string_view>
#include <vector>

#include "ui/app/application.h"
#include "ui/app/window_command_line.h"
#include "version_text.h"

namespace {

std::vector<std::string_view> ArgumentsOf(int argc, char** argv) {
  // Skips argv[0], the program name.
  return std::vector<std::string_view>(argv + 1, argv + argc);
}

}  // namespace

int main(int argc, char** argv) {
  // Before QApplication, which would need a display.
  const rowsmith::WindowCommandLine early =
      rowsmith::ParseWindowCommandLine(ArgumentsOf(argc, argv));
  if (early.help) {
    std::fputs(rowsmith::WindowUsageText().data(), stdout);
    return 0;
  }
  if (early.version) {
    std::fputs(rowsmith::VersionText("rowsmith").c_str(), stdout);
    return 0;
  }

  QApplication application(argc, argv);  // takes its own options out of argv
  const rowsmith::WindowCommandLine parsed =
      rowsmith::ParseWindowCommandLine(ArgumentsOf(argc, argv));
  if (!parsed.error.empty()) {
    // Exit code 2 marks a command-line error, as distinct from the application's own exit code.
    std::fprintf(stderr, "rowsmith: %s\nTry 'rowsmith --help' for more information.\n",
                 parsed.error.c_str());
    return 2;
  }
  return rowsmith::CROWSMITHApp(parsed.settingsFile).InitInstance();
}
