#pragma once
// The --output value as the run's file-name text.
#include <optional>
#include <string>
#include <string_view>

namespace rowsmith {

// `utf8Path` is a native path as typed in a shell: a relative one is taken from
// `currentDir`, so the result begins with '/' and gets no drive prefix. The
// result is code page 932; nullopt when the path cannot be held there exactly
// (a character outside it, or one that would come back as another character).
// An empty path stays empty, so the run asks for a file name as the window does.
std::optional<std::string> OutputNameFromArgument(std::string_view utf8Path,
                                                  std::string_view currentDir);

}  // namespace rowsmith
