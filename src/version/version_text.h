#pragma once
// What --version prints for either program.
#include <string>
#include <string_view>

#include "rowsmith_version.h"

namespace rowsmith {

// "PROGRAM (ロウスミス) VERSION" and the copyright line; help2man reads the
// version from the first line.
inline std::string VersionText(std::string_view program) {
  return std::string(program) + " (ロウスミス) " + kVersion +
         "\nCopyright (c) the ROWSMITH developers. All rights reserved.\n";
}

}  // namespace rowsmith
