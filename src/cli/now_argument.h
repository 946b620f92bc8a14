#pragma once
// The moment given with --now, "YYYY-MM-DD HH:MM:SS", for a clock that stands
// still there, so that every date and time item shows exactly those digits.
#include <cstdint>
#include <optional>
#include <string_view>

namespace rowsmith {

// Seconds for a FixedClock (which shows them as UTC, so the digits do not
// depend on the machine's time zone); nullopt unless the text is exactly that
// layout and names a real date and time (no 30 February, no second 60, no
// year 0).
std::optional<int64_t> ParseNowArgument(std::string_view text);

}  // namespace rowsmith
