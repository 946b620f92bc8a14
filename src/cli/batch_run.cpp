#include "cli/batch_run.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "cli/cancel_on_interrupt.h"
#include "cli/output_argument.h"
#include "cli/terminal_host.h"
#include "engine/generation_run.h"
#include "model/messages.h"
#include "platform/clock.h"
#include "platform/path_map.h"
#include "settings/settings_file.h"

namespace rowsmith {
namespace {

std::optional<std::string> CurrentDirectory() {
  std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
  if (!cwd) return std::nullopt;
  return std::string(cwd.get());
}

void PrintError(const std::string& text) {
  std::fprintf(stderr, "rowsmith-batch: %s\n", text.c_str());
}

// --output as the file-name text; nullopt (after saying why) when it cannot be one.
std::optional<std::string> OutputNameOf(const std::string& argument) {
  std::optional<std::string> cwd = CurrentDirectory();
  if (!cwd && !argument.starts_with('/')) {
    PrintError("cannot resolve '" + argument + "': the current directory is unknown");
    return std::nullopt;
  }
  std::optional<std::string> name = OutputNameFromArgument(argument, cwd.value_or("/"));
  if (!name) {
    PrintError("the output path '" + argument +
               "' cannot be written in code page 932 (Shift_JIS), which output names use");
  }
  return name;
}

int ExitStatusOf(RunOutcome outcome, const CancelOnInterrupt& interrupt) {
  switch (outcome) {
    case RunOutcome::Done:
      return kExitWritten;
    case RunOutcome::Cancelled:
      return interrupt.ExitStatus();
    case RunOutcome::Refused:
    case RunOutcome::Declined:
    case RunOutcome::OpenFailed:
    case RunOutcome::Failed:
      break;
  }
  return kExitFailed;
}

}  // namespace

int RunBatch(const BatchOptions& options) {
  std::optional<std::string> outputName;
  if (options.output) {
    outputName = OutputNameOf(*options.output);
    if (!outputName) return kExitUsage;
  }

  const bool stderrIsTerminal = ::isatty(STDERR_FILENO) == 1;
  TerminalSettings terminal;
  terminal.canAsk = stderrIsTerminal && ::isatty(STDIN_FILENO) == 1;
  terminal.assumeYes = options.assumeYes;
  terminal.showProgress = stderrIsTerminal && !options.quiet;
  TerminalHost host(terminal, stderr, STDIN_FILENO);

  std::atomic<int32_t> busy{1};
  CancelOnInterrupt interrupt(busy);
  // Ctrl-C before the writer starts (at a question, say) ends the command the same way.
  auto cancelled = [&host, &interrupt] {
    host.ShowMessage(msg::kCancelled, MessageIcon::Information);
    return interrupt.ExitStatus();
  };

  std::optional<OpenedSettings> opened = OpenSettingsFile(options.settingsPath, host);
  if (!opened) return interrupt.Interrupted() ? cancelled() : kExitFailed;
  Setup setup;  // a freshly started window's set-up
  ApplyOpenedSettings(*opened, setup);
  if (outputName) setup.outputNameText = *outputName;
  if (interrupt.Interrupted()) return cancelled();

  SystemClock clock;
  DriveMap drives = DriveMap::ForCurrentUser();
  RunResult result = GenerateThreadProc(setup, busy, host, RunEnvironment{clock, drives});
  if (result.outcome == RunOutcome::Declined && interrupt.Interrupted()) return cancelled();
  return ExitStatusOf(result.outcome, interrupt);
}

}  // namespace rowsmith
