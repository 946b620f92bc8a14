#include "cli/translation.h"

#include <libintl.h>
#include <unistd.h>

#include <climits>
#include <clocale>
#include <string>

namespace rowsmith {
namespace {

constexpr char kDomain[] = "rowsmith-batch";

// The folder of the running program, or empty when the system will not say.
std::string ProgramFolder() {
  char path[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
  if (length <= 0 || static_cast<size_t>(length) >= sizeof path) return {};
  std::string folder(path, static_cast<size_t>(length));
  return folder.substr(0, folder.rfind('/'));
}

}  // namespace

void UseUserLanguage() {
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");
  // Without /proc, gettext looks in the system's folder, where the package puts it.
  if (const std::string folder = ProgramFolder(); !folder.empty()) {
    ::bindtextdomain(kDomain, (folder + "/" + ROWSMITH_LOCALE_DIR_FROM_BIN).c_str());
  }
  ::bind_textdomain_codeset(kDomain, "UTF-8");
}

const char* Tr(const char* english) {
  return ::dgettext(kDomain, english);
}

std::string Tr(const char* english, std::initializer_list<std::string_view> values) {
  const std::string_view pattern = Tr(english);
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    const size_t index = static_cast<size_t>(next - '1');
    if (pattern[i] == '%' && next >= '1' && next <= '9' && index < values.size()) {
      out += values.begin()[index];
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

}  // namespace rowsmith
