/*
 * Turns a shell path into an absolute one, joining a relative path to currentDir with exactly one
 * slash between them, and returns Utf8ToCp932's answer for it.
 */
#include "cli/output_argument.h"

#include "platform/cp932.h"

namespace rowsmith {

std::optional<std::string> OutputNameFromArgument(std::string_view utf8Path,
                                                  std::string_view currentDir) {
  if (utf8Path.empty()) return std::string();
  std::string absolute;
  if (!utf8Path.starts_with('/')) {
    absolute = currentDir;
    if (!absolute.ends_with('/')) absolute += '/';
  }
  absolute += utf8Path;
  return Utf8ToCp932(absolute);
}

}  // namespace rowsmith
