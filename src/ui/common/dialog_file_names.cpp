/*
 * Converts between native path bytes and the text Qt's dialogs carry. It makes a path absolute
 * without re-encoding it, and decides which native path a dialog's choice stands for.
 */
#include "ui/common/dialog_file_names.h"

#include <QDir>
#include <QFile>
#include <filesystem>

namespace rowsmith {
namespace {

// What a dialog puts for bytes it cannot read, in the UTF-8 it gives back.
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// True only when the bytes survive a decode and re-encode through QFile's local encoding
// unchanged; a non-UTF-8 name on a UTF-8 system fails.
bool DialogCarriesName(const std::string& nativePath) {
  const QByteArray bytes = QByteArray::fromStdString(nativePath);
  return QFile::encodeName(QFile::decodeName(bytes)) == bytes;
}

}  // namespace

std::string AbsoluteNativePath(const std::string& nativePath) {
  if (nativePath.empty()) return nativePath;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(nativePath, error);
  // When std::filesystem cannot make the path absolute, the path is returned as given;
  // lexically_normal drops "." and "x/.." parts without touching the disk.
  return error ? nativePath : absolute.lexically_normal().native();
}

std::optional<std::string> ChosenNativePath(const std::string& chosen,
                                            const std::string& proposed) {
  // Only a proposed name the dialog could not carry needs rescue. The choice and the proposal are
  // compared after both are decoded and cleaned, so picking the proposal as shown still yields its
  // original bytes.
  if (!proposed.empty() && !DialogCarriesName(proposed) &&
      QDir::cleanPath(QFile::decodeName(QByteArray::fromStdString(chosen))) ==
          QDir::cleanPath(QFile::decodeName(QByteArray::fromStdString(proposed)))) {
    return proposed;
  }
  // Any other name holding U+FFFD was changed by the dialog and names a different file.
  if (chosen.find(kReplacementCharacter) != std::string::npos) return std::nullopt;
  return chosen;
}

}  // namespace rowsmith
