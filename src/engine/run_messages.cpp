#include "engine/run_messages.h"

#include <cstring>
#include <optional>

#include "model/messages.h"
#include "platform/file_io.h"
#include "platform/visible_text.h"

namespace rowsmith {

std::string WithNames(std::string_view pattern, std::initializer_list<std::string_view> names) {
  std::string text(pattern);
  size_t from = 0;
  for (std::string_view name : names) {
    const size_t at = text.find("%s", from);
    if (at == std::string::npos) break;
    // Control characters are spelled out, so that a name cannot rewrite the message.
    const std::string shown = VisibleControlChars(name);
    text.replace(at, 2, shown);
    from = at + shown.size();  // a name holding "%s" stays as it is
  }
  return text;
}

std::string FailureDetail(std::string_view name, int error) {
  std::string detail = VisibleControlChars(name);
  if (error != 0) detail += std::string(": ") + std::strerror(error);
  return detail;
}

std::string KeptFileDetail(const std::string& nativePath) {
  const std::optional<uint64_t> size = RegularFileSize(nativePath);
  if (!size) return {};
  return WithNames(msg::kPartialFileKept, {nativePath, std::to_string(*size)});
}

}  // namespace rowsmith
