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
  std::optional<std::string> cp932 = Utf8ToCp932(absolute);
  // The file is opened under the name converted back: it must be the same name.
  if (!cp932 || Cp932ToUtf8(*cp932) != absolute) return std::nullopt;
  return cp932;
}

}  // namespace rowsmith
