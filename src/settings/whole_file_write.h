#pragma once
// Replacing a small file whole or not at all: the bytes go to a new file beside
// it, which takes the old one's place only once every byte is written and the
// close has succeeded. A failed save leaves the old file as it was.
#include <span>
#include <string>

namespace rowsmith {

enum class WholeFileResult {
  Written,
  OpenFailed,   // the place cannot be written: missing folder, no right, read-only
                // file, or something other than a regular file is there
  WriteFailed,  // a write, the close or the final rename failed
};

// Writes `pieces` in order, one write each. A symbolic link is followed, so the
// file it points to is replaced and the link stays; an existing file keeps its
// permission bits.
WholeFileResult WriteWholeFile(const std::string& nativePath, std::span<const std::string> pieces);

}  // namespace rowsmith
