#pragma once
// The settings file as bytes: the header, lines 2 to 5, then one seven-line
// block per item, every line ended by CR LF and numbers as "%d" prints them.
#include <optional>
#include <string>
#include <vector>

#include "model/setup.h"
#include "settings/settings_problem.h"

namespace rowsmith {

struct FormattedSettings {
  // The header, lines 2 to 5, then one block per item: one write each.
  std::vector<std::string> writes;
  // Set when a text would not read back unchanged; then `writes` is empty.
  std::optional<SaveProblem> problem;
};

// Groups longer than 255 bytes are written whole: each line still fits a
// reader's 256-byte line buffer. Only a line that would not fit, or a text
// that would not read back unchanged, refuses the set-up.
FormattedSettings FormatSettings(const Setup& setup);

}  // namespace rowsmith
