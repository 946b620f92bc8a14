#pragma once
// The program's prompts: QMessageBox and QFileDialog owned by the main window,
// captioned "ROWSMITH".
#include <functional>

#include "ui/common/window_prompt.h"

class QFileDialog;
class QWidget;

namespace rowsmith {

class QtPrompt final : public WindowPrompt {
 public:
  // `showAbout` opens the about box over the owner; without it there is none.
  explicit QtPrompt(QWidget* owner, std::function<void(QWidget*)> showAbout = {})
      : owner_(owner), showAbout_(std::move(showAbout)) {}

  void ShowMessage(std::string_view text, MessageIcon icon) override;
  void ShowDetailedMessage(std::string_view text, MessageIcon icon,
                           std::string_view detail) override;
  bool AskYesNo(std::string_view text) override;
  std::optional<std::string> ChooseFile(const FileDialogSpec& spec) override;
  void ShowAbout() override;

 private:
  QWidget* owner_;
  std::function<void(QWidget*)> showAbout_;
};

// Sets a file dialog up as `spec` describes it. Each filter shows its label, while the
// patterns it matches are the system's ("*.*" on Windows means every file).
void ConfigureFileDialog(QFileDialog& dialog, const FileDialogSpec& spec);

}  // namespace rowsmith
