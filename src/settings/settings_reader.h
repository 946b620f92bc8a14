#pragma once
// Reading settings file bytes into an OpenedSettings. Any bytes are accepted as
// input; a file that the format cannot hold is refused whole, never cut:
//  - a line longer than 255 bytes, line end included;
//  - a NUL byte anywhere;
//  - an item text (type name, string) longer than 127 bytes;
//  - a text line (the three box texts, the item texts) that is not code page 932;
//  - more than 1000 complete item blocks.
// Everything else is taken as it stands: numbers as atoi reads them (clamped to
// 32 bits), texts with their last two bytes dropped as the line end.
#include <cstdint>
#include <optional>
#include <string_view>

#include "settings/opened_settings.h"
#include "settings/settings_problem.h"

namespace rowsmith {

// The variant its first line announces; nullopt when it is neither header
// (CR LF included), so the file may only be read without header.
std::optional<SettingsVariant> VariantOfHeader(std::string_view fileBytes);

struct ParsedSettings {
  OpenedSettings settings;
  std::optional<ReadProblem> problem;  // set: the file is refused and nothing may change
};

// `variant` says whether the first line is a header to skip and whether type
// codes are converted from the previous catalogue.
ParsedSettings ParseSettings(std::string_view fileBytes, SettingsVariant variant);

// The previous catalogue lacked codes 6 and 8: 5 and below stay, 6 becomes 7,
// 7 and above gain 2 (held at the 32-bit maximum).
int32_t ConvertPreviousTypeNo(int32_t typeNo);

}  // namespace rowsmith
