#pragma once
// Reading settings file bytes into an OpenedSettings. Any bytes of any length
// are accepted as input; a file that its format cannot hold is refused whole,
// never cut, and the refusal names the line.
//
// Every format refuses:
//  - a NUL byte anywhere;
//  - an item text (type name, string) longer than 127 bytes;
//  - a text line (the three box texts, the item texts, FILE3's parameter line)
//    that is not code page 932;
//  - more than 1000 complete item blocks.
// FILE2, FILE1 and a file without header also refuse a line longer than 255
// bytes, line end included; everything else is taken as it stands: numbers as
// atoi reads them (clamped to 32 bits), texts without their line end (CR LF or
// LF; a last line without one loses its last two bytes), only complete blocks
// as items, and a type code outside 1..17 kept as an item that writes nothing
// (ItemDef::inertType). Lines may end in LF alone in every format.
// FILE3 also refuses:
//  - a line longer than 255 bytes, or 8,192 for a parameter line, line end
//    included; a line without a line end (CR LF or LF);
//  - a count that is not digits only, a mode other than 1 to 7, an item
//    number that is not digits only, below 1, used twice or, in the modes
//    that write items, above the item count (file3_numbers.h);
//  - a file that ends inside the set-up lines or inside an item block;
//  - a type code the catalogue does not hold; a text line that is not empty
//    for a type after the seventeen;
//  - a parameter line that ReadParamLine refuses (its message, with the line);
//  - in the options section, a line that is not key=value, an unknown key, a
//    key given twice, or a value the key does not take.
// The size of the whole file is bounded per format: see settings_limits.h.
#include <cstdint>
#include <optional>
#include <string_view>

#include "settings/opened_settings.h"
#include "settings/settings_problem.h"
#include "types/param_check.h"

namespace rowsmith {

// The variant its first line announces; nullopt when it is no header (CR LF
// included), so the file may only be read without header.
std::optional<SettingsVariant> VariantOfHeader(std::string_view fileBytes);

struct ParsedSettings {
  OpenedSettings settings;
  std::optional<ReadProblem> problem;  // set: the file is refused and nothing may change
};

// `variant` says whether the first line is a header to skip, which format the
// rest has, and whether type codes are converted from the previous catalogue;
// `naming` how a refused parameter line's message names the keys.
ParsedSettings ParseSettings(std::string_view fileBytes, SettingsVariant variant,
                             KeyNaming naming = KeyNaming::Key);

// The previous catalogue lacked codes 6 and 8: 5 and below stay, 6 becomes 7,
// 7 and above gain 2 (held at the 32-bit maximum).
int32_t ConvertPreviousTypeNo(int32_t typeNo);

}  // namespace rowsmith
