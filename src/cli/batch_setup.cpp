/*
 * Builds the set-up a batch run uses by applying the opened settings file to a default Setup, as a
 * newly started window would. The command line's given options then replace the file's.
 * OpenBatchSetup also refuses a set-up whose date tables need too much memory, and says why
 * through the prompt, before any run starts. UnaskingTerminal makes the terminal settings for
 * commands that write no file.
 */
#include "cli/batch_setup.h"

#include <string>

#include "cli/translation.h"
#include "engine/run_tables.h"
#include "settings/settings_file.h"

namespace rowsmith {

Setup BatchSetup(const OpenedSettings& opened, const BatchOptions& options) {
  Setup setup;  // a freshly started window's set-up
  ApplyOpenedSettings(opened, setup);
  // The command line's options are applied after the file's, so a flag such as --seed wins over
  // the file's value.
  setup.options = WithGivenOptions(options, setup.options);
  return setup;
}

std::optional<Setup> OpenBatchSetup(const BatchOptions& options, Prompt& prompt) {
  std::optional<OpenedSettings> opened = OpenSettingsFile(options.settingsPath, prompt);
  // The prompt has already said why the file was not opened, so nothing more is reported here.
  if (!opened) return std::nullopt;
  Setup setup = BatchSetup(*opened, options);
  // The run refuses it too, in the window's words; here it is said in the user's language.
  if (const uint64_t tableBytes = RunTableBytes(setup); tableBytes > kMostRunTableBytes) {
    prompt.ShowMessage(
        Tr("the date tables of this set-up would take %1 MB of memory, more than "
           "the %2 MB a run may use: shorten the ranges of its 日付（範囲）, "
           "日時（範囲） and 生年月日 items, or give them the same ranges and layouts",
           {std::to_string(WholeMegabytes(tableBytes)),
            std::to_string(WholeMegabytes(kMostRunTableBytes))}),
        MessageIcon::Warning);
    return std::nullopt;
  }
  return setup;
}

TerminalSettings UnaskingTerminal(const BatchOptions& options, std::string_view reason) {
  TerminalSettings terminal;
  terminal.assumeYes = options.assumeYes;
  terminal.quiet = options.quiet;
  terminal.unaskedReason = reason;
  return terminal;
}

}  // namespace rowsmith
