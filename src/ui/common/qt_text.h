#pragma once
#include <QString>
#include <string_view>

namespace rowsmith {

// The window's fixed texts are UTF-8 literals.
inline QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace rowsmith
