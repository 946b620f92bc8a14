#pragma once
// How many bytes this process has handed to write() so far, from the kernel's
// own count; the progress figures need it without reaching into the run.
#include <cstdint>
#include <optional>

namespace rowsmith {

// Nullopt where the system does not tell (no /proc).
std::optional<uint64_t> BytesWrittenByThisProcess();

}  // namespace rowsmith
