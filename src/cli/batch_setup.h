#pragma once
// The set-up rowsmith-batch runs: a settings file as a freshly started window
// applies it, with the options given on the command line in place of the
// file's (--seed, --encoding, --line-end, --header, --quoting).
#include <optional>
#include <string_view>

#include "cli/command_line.h"
#include "cli/terminal_host.h"
#include "model/setup.h"
#include "platform/prompt.h"
#include "settings/opened_settings.h"

namespace rowsmith {

Setup BatchSetup(const OpenedSettings& opened, const BatchOptions& options);

// The settings file opened through `prompt` and made the batch set-up;
// nullopt when the file was refused or not opened (the prompt has said why).
std::optional<Setup> OpenBatchSetup(const BatchOptions& options, Prompt& prompt);

// A terminal that asks nothing: a question is answered as --yes says and
// printed with its answer and `reason`. For the commands that write no file.
TerminalSettings UnaskingTerminal(const BatchOptions& options, std::string_view reason);

}  // namespace rowsmith
