#pragma once
// Completing the name typed in the file-name box into the name a run writes:
// a drive when there is none, the format's extension when the name has none
// of the formats' extensions (each all in lower or all in upper case).
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/run_part.h"
#include "model/record_formats.h"

namespace rowsmith {

// Longest completed name the run accepts, in code page 932 bytes; a longer one is
// refused rather than cut.
inline constexpr size_t kMaxOutputNameBytes = 255;

// `typed` is code page 932. "data" -> "c:\data.csv" (CSV) or "c:\data.txt";
// a name that begins with '/' is already a native path and gets no drive.
std::string CompleteOutputName(std::string_view typed, const RecordFormat& format);

// True when the typed name (code page 932) ends in a separator ("sub\",
// "c:\", "dir/"): it names a folder, and completing it would name a file
// that is all extension.
bool EndsInSeparator(std::string_view typed);

// The name of part K of N of a run: ".partK-of-N" before the extension of the
// completed name ("c:\data.csv" -> "c:\data.part2-of-4.csv").
std::string PartOutputName(std::string_view completed, RunPart part);

}  // namespace rowsmith
