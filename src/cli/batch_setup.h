#pragma once
// The set-up rowsmith-batch runs: a settings file as a freshly started window
// applies it, with the options given on the command line in place of the
// file's (--seed, --encoding, --line-end, --header, --quoting).
#include "cli/command_line.h"
#include "model/setup.h"
#include "settings/opened_settings.h"

namespace rowsmith {

Setup BatchSetup(const OpenedSettings& opened, const BatchOptions& options);

}  // namespace rowsmith
