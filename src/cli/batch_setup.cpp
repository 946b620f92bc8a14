#include "cli/batch_setup.h"

namespace rowsmith {

Setup BatchSetup(const OpenedSettings& opened, const BatchOptions& options) {
  Setup setup;  // a freshly started window's set-up
  ApplyOpenedSettings(opened, setup);
  if (options.seed) setup.options.seed = *options.seed;
  // Checked when the command line was read.
  for (const auto& [key, value] : options.outputOptions) {
    SetOptionValue(setup.options, key, value);
  }
  return setup;
}

}  // namespace rowsmith
