#pragma once
// Everything the window asks of the user goes through here: message boxes,
// yes/no questions, file dialogs and the about box. The program shows Qt
// dialogs; tests answer from a script.
#include <optional>
#include <string>
#include <vector>

#include "platform/prompt.h"

namespace rowsmith {

struct FileFilter {
  std::string label;     // shown to the user, e.g. "設定ファイル(*.ini)"
  std::string patterns;  // what it matches on this system, e.g. "*.ini"
};

struct FileDialogSpec {
  enum class Kind { Open, Save } kind = Kind::Open;
  std::string caption;              // what the dialog is for (UTF-8)
  std::string startFolder;          // native path; empty: the dialog's own choice
  std::string defaultName;          // proposed file name or native path, empty for none
  std::string defaultSuffix;        // appended to a name typed without one, empty for none
  std::vector<FileFilter> filters;  // the first is selected
  bool mustExist = false;
  bool confirmOverwrite = false;
};

class WindowPrompt : public Prompt {
 public:
  // A message whose detail (a path and the system's reason, say) is shown
  // under its text, as the box's informative text.
  virtual void ShowDetailedMessage(std::string_view text, MessageIcon icon,
                                   std::string_view detail) = 0;
  // The chosen file as a native path (UTF-8), or nullopt when cancelled.
  virtual std::optional<std::string> ChooseFile(const FileDialogSpec& spec) = 0;
  // Shows the about box and returns when it is closed.
  virtual void ShowAbout() = 0;
};

}  // namespace rowsmith
