// rowsmith-batch: runs a saved set-up from a script or a shell.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch_layout.h"
#include "cli/batch_preview.h"
#include "cli/batch_run.h"
#include "cli/command_line.h"
#include "cli/terminal_host.h"
#include "cli/translation.h"
#include "cli/type_list.h"
#include "version_text.h"

int main(int argc, char** argv) {
  // The language is chosen before any Tr call, so usage errors and help come out translated.
  rowsmith::UseUserLanguage();
  // The program name is skipped; the views point into argv, which lives for all of main.
  std::vector<std::string_view> args(argv + 1, argv + argc);
  rowsmith::ParsedCommandLine parsed = rowsmith::ParseCommandLine(args);
  // A usage error goes to stderr with the hint line and exits with status 2, before any settings
  // file is read.
  if (!parsed.error.empty()) {
    const std::string said = rowsmith::TerminalLines(parsed.error) + "\n" +
                             rowsmith::Tr("Try 'rowsmith-batch --help' for more information.") +
                             "\n";
    std::fputs(said.c_str(), stderr);
    return rowsmith::kExitUsage;
  }
  // Help, version and list-types are answered first and each exits with 0; the parser returned
  // them without checking for a settings file.
  if (parsed.options.help) {
    const std::string usage = rowsmith::UsageText();
    // fwrite with the explicit size writes the whole text to stdout.
    std::fwrite(usage.data(), 1, usage.size(), stdout);
    return rowsmith::kExitWritten;
  }
  if (parsed.options.version) {
    std::fputs(rowsmith::VersionText("rowsmith-batch").c_str(), stdout);
    return rowsmith::kExitWritten;
  }
  if (parsed.options.listTypes) {
    const std::string list = rowsmith::TypeListText();
    std::fwrite(list.data(), 1, list.size(), stdout);
    return rowsmith::kExitWritten;
  }
  // Layout is tried before preview; the parser has already refused the two together, so at most
  // one of these runs.
  if (parsed.options.layout) return rowsmith::RunBatchLayout(parsed.options);
  if (parsed.options.previewRecords) return rowsmith::RunBatchPreview(parsed.options);
  // Anything else is the run that writes the file.
  return rowsmith::RunBatch(parsed.options);
}
