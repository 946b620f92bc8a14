#include "platform/path_map.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/cp932.h"

namespace rowsmith {

DriveMap DriveMap::ForCurrentUser() {
  if (const char* home = std::getenv("HOME"); home && *home) return DriveMap(home);
  const passwd* entry = getpwuid(getuid());
  return DriveMap(entry && entry->pw_dir ? entry->pw_dir : "/");
}

std::optional<std::string> DriveMap::ToNative(std::string_view name) const {
  // Convert first: the second byte of a double-byte character may be 0x5C,
  // which must not be taken for a backslash.
  auto utf8 = Cp932ToUtf8(name);
  if (!utf8) return std::nullopt;
  std::string_view text = *utf8;
  if (!text.empty() && text.front() == '/') return std::string(text);

  bool driveC = text.size() >= 3 && (text[0] == 'c' || text[0] == 'C') && text[1] == ':' &&
                (text[2] == '\\' || text[2] == '/');
  if (!driveC) return std::nullopt;

  std::string native = driveCRoot_;
  while (native.size() > 1 && native.back() == '/') native.pop_back();
  // Windows collapses repeated separators; so do we.
  for (char c : text.substr(2)) {
    char sep = c == '\\' ? '/' : c;
    if (sep == '/' && !native.empty() && native.back() == '/') continue;
    native.push_back(sep);
  }
  return native;
}

}  // namespace rowsmith
