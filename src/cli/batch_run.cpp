/*
 * Runs a settings file's generation from the command line and turns the outcome into an exit
 * status. RunBatch chooses the part, builds a terminal host whose asking and progress depend on
 * whether stdin and stderr are terminals, ties an interrupt handler to the busy flag, opens the
 * set-up through SettingsFilePrompt, adjusts the output name for parts, warns of CSV hazards and
 * calls GenerateThreadProc. Interruption is checked after each step before the run, so Ctrl-C at
 * any of them ends with the interrupt's status.
 */
#include "cli/batch_run.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/batch_setup.h"
#include "cli/cancel_on_interrupt.h"
#include "cli/csv_hazard_warning.h"
#include "cli/failure_reason.h"
#include "cli/terminal_host.h"
#include "cli/translation.h"
#include "engine/generation_run.h"
#include "engine/output_name.h"
#include "engine/run_checks.h"
#include "model/messages.h"
#include "platform/clock.h"
#include "platform/path_map.h"

namespace rowsmith {
namespace {

constexpr char kStandardOutputArgument[] = "-";

// The settings file's messages go to the terminal; an error about it notes the
// system's reason first, while errno still holds it.
class SettingsFilePrompt final : public Prompt {
 public:
  SettingsFilePrompt(Prompt& terminal, FailureReason& reasons, std::string path)
      : terminal_(terminal), reasons_(reasons), path_(std::move(path)) {}

  void ShowMessage(std::string_view text, MessageIcon icon) override {
    // errno is noted before the message is passed on, since writing to the terminal can change it.
    if (icon == MessageIcon::Error) reasons_.Note(path_, errno);
    terminal_.ShowMessage(text, icon);
  }
  bool AskYesNo(std::string_view text) override { return terminal_.AskYesNo(text); }

 private:
  Prompt& terminal_;
  FailureReason& reasons_;
  std::string path_;
};

OutputTarget TargetOf(const BatchOptions& options) {
  OutputTarget target;
  // Without --output the default target is kept, leaving the set-up's output name to decide.
  if (!options.output) return target;
  if (*options.output == kStandardOutputArgument) {
    target.kind = OutputTarget::Kind::StandardOutput;
  } else {
    target.kind = OutputTarget::Kind::ExactPath;
    target.nativePath = *options.output;
  }
  return target;
}

int ExitStatusOf(RunOutcome outcome, const CancelOnInterrupt& interrupt) {
  switch (outcome) {
    case RunOutcome::Done:
    case RunOutcome::ReaderLeft:  // `| head` has what it wanted
      return kExitWritten;
    case RunOutcome::Cancelled:
      return interrupt.ExitStatus();
    case RunOutcome::Refused:
    case RunOutcome::Declined:
    case RunOutcome::OpenFailed:
    case RunOutcome::Failed:
      // Every other outcome falls through to the failure status.
      break;
  }
  return kExitFailed;
}

}  // namespace

int RunBatch(const BatchOptions& options) {
  const PartChoice choice = ChoosePart(options, ProcessEnvironment);
  if (!choice.error.empty()) {
    std::fputs((TerminalLines(choice.error) + "\n").c_str(), stderr);
    return kExitUsage;
  }

  const bool stderrIsTerminal = ::isatty(STDERR_FILENO) == 1;
  TerminalSettings terminal;
  // Questions are put only when both stdin and stderr are terminals; progress shows only on a
  // terminal stderr without --quiet.
  terminal.canAsk = stderrIsTerminal && ::isatty(STDIN_FILENO) == 1;
  terminal.assumeYes = options.assumeYes;
  terminal.showProgress = stderrIsTerminal && !options.quiet;
  terminal.quiet = options.quiet;
  FailureReason reasons;
  TerminalHost host(terminal, stderr, STDIN_FILENO, &reasons);

  // The same flag goes to the interrupt handler and to GenerateThreadProc.
  std::atomic<int32_t> busy{1};
  CancelOnInterrupt interrupt(busy);
  // Ctrl-C before the writer starts (at a question, say) ends the command the same way.
  auto cancelled = [&host, &interrupt] {
    host.ShowMessage(msg::kCancelled, MessageIcon::Information);
    return interrupt.ExitStatus();
  };

  SettingsFilePrompt settingsPrompt(host, reasons, options.settingsPath);
  std::optional<Setup> opened = OpenBatchSetup(options, settingsPrompt);
  // A set-up that failed to open because of Ctrl-C reports as cancelled, not failed.
  if (!opened) return interrupt.Interrupted() ? cancelled() : kExitFailed;
  Setup setup = std::move(*opened);
  // A name that names a folder, and a set-up without a format, are left for the run to refuse.
  const RecordFormat* format = FormatOf(setup);
  // A part's file name is derived only when --output is absent, parts were asked for, and the name
  // is non-empty and names no folder; the name is completed for the format before the part is
  // added.
  if (!options.output && options.parts && format && !setup.outputNameText.empty() &&
      !EndsInSeparator(setup.outputNameText)) {
    setup.outputNameText =
        PartOutputName(CompleteOutputName(setup.outputNameText, *format), choice.part);
  }
  if (interrupt.Interrupted()) return cancelled();

  const SystemClock clock;  // unless the set-up or --now fixes the moment
  DriveMap drives = DriveMap::ForCurrentUser();
  const OutputTarget target = TargetOf(options);
  // Said before the run starts, ahead of any question about overwriting.
  if (const SetupCheck check = CheckRunSetup(setup, clock); !check.refusal) {
    WarnOfCsvHazards(setup, check.columns, host);
  }
  RunEnvironment env{clock, drives, nullptr, target};
  env.threads = options.threads;
  env.part = choice.part;
  env.settingsFile = options.settingsPath;
  RunResult result = GenerateThreadProc(setup, busy, host, env);
  // A decline while interrupted means the question was ended by Ctrl-C, so it is reported as
  // cancelled.
  if (result.outcome == RunOutcome::Declined) {
    if (interrupt.Interrupted()) return cancelled();
    host.ShowMessage(Tr("nothing written; %1 is left as it was", {result.outputPath}),
                     MessageIcon::Warning);
  }
  if (result.outcome == RunOutcome::Cancelled && result.writeCutShort) {
    host.ShowMessage(Tr("the output may end inside a record: the stop cut its last write short"),
                     MessageIcon::Warning);
  }
  return ExitStatusOf(result.outcome, interrupt);
}

}  // namespace rowsmith
