#pragma once
// Where each file dialog starts: the folder in which it last chose a file,
// kept across runs in the user's settings for this program (QSettings under
// the application's name), the desktop's place for such small preferences.
#include <string>

namespace rowsmith {

enum class FileDialogPurpose { SaveSettings, OpenSettings, BrowseOutput };

class DialogFolders {
 public:
  // The folder, as a native path; empty when none is known or it is gone.
  std::string FolderFor(FileDialogPurpose purpose) const;
  // Remembers the folder of `chosenFile`, a native path the dialog returned.
  void Remember(FileDialogPurpose purpose, const std::string& chosenFile);
};

}  // namespace rowsmith
