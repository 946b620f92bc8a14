#pragma once
// Which format a set-up is saved in, and what would keep it from reading back
// unchanged in that format.
#include <optional>

#include "model/setup.h"
#include "settings/opened_settings.h"
#include "settings/settings_problem.h"

namespace rowsmith {

// FILE3 when the set-up uses anything FILE2 cannot hold: a type after the
// seventeen (on an item that is not inert), a parameter, or an option not at
// its default; FILE2 otherwise, so that such a set-up keeps today's bytes.
SettingsVariant FormatFor(const Setup& setup);

// The first text that would not read back unchanged (a box text over 253
// bytes, an item text over 127, a parameter line over 8,190, a line break, NUL
// or a byte that is not code page 932), and, in FILE3, a count or an item
// number that file3_numbers.h refuses, then the first item whose code names
// no type or whose parameters do not pass their checks.
std::optional<SaveProblem> FindSaveProblem(const Setup& setup, SettingsVariant format);

// What the item's line of parameters holds: its parameters, normalized.
std::string ParamLineOf(const ItemDef& item);

}  // namespace rowsmith
