#pragma once
// The settings file as bytes, every line ended by CR LF and numbers as "%d"
// prints them. A set-up that FILE2 can hold is written as FILE2, byte for byte
// as always: the header, lines 2 to 5, then one seven-line block per item.
// One that uses a type after the seventeen, a parameter or an option is
// written as FILE3: its header, the same four lines, one eight-line block per
// item (the seven and the parameter line; no text for the types after the
// seventeen), then the options section when an option is not at its default.
#include <optional>
#include <string>
#include <vector>

#include "model/setup.h"
#include "settings/settings_problem.h"

namespace rowsmith {

struct FormattedSettings {
  // The header, lines 2 to 5, one block per item, the options section: one
  // write each.
  std::vector<std::string> writes;
  // Set when the set-up would not read back unchanged; then `writes` is empty.
  std::optional<SaveProblem> problem;
};

// Groups longer than 255 bytes are written whole: each line still fits a
// reader's line buffer. Only a line that would not fit, a text that would not
// read back unchanged, or (in FILE3) an item without a type or with parameters
// that do not pass their checks refuses the set-up; see save_check.h.
FormattedSettings FormatSettings(const Setup& setup);

}  // namespace rowsmith
