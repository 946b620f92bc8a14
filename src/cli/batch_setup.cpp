#include "cli/batch_setup.h"

#include "settings/settings_file.h"

namespace rowsmith {

Setup BatchSetup(const OpenedSettings& opened, const BatchOptions& options) {
  Setup setup;  // a freshly started window's set-up
  ApplyOpenedSettings(opened, setup);
  if (options.seed) setup.options.seed = *options.seed;
  if (options.now) setup.options.now = options.now;
  // Checked when the command line was read.
  for (const auto& [key, value] : options.outputOptions) {
    SetOptionValue(setup.options, key, value);
  }
  return setup;
}

std::optional<Setup> OpenBatchSetup(const BatchOptions& options, Prompt& prompt) {
  std::optional<OpenedSettings> opened = OpenSettingsFile(options.settingsPath, prompt);
  if (!opened) return std::nullopt;
  return BatchSetup(*opened, options);
}

TerminalSettings UnaskingTerminal(const BatchOptions& options, std::string_view reason) {
  TerminalSettings terminal;
  terminal.assumeYes = options.assumeYes;
  terminal.quiet = options.quiet;
  terminal.unaskedReason = reason;
  return terminal;
}

}  // namespace rowsmith
