#pragma once
// A run's calls as the window carries them out, on the window's thread: the
// prompt for messages and questions, the size box, the progress bar and the
// caption of the start/cancel button.
#include "engine/run_host.h"

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace rowsmith {

class WindowPrompt;

class WindowRunHost final : public RunHost {
 public:
  WindowRunHost(WindowPrompt& prompt, QLineEdit* sizeBox, QProgressBar* progress,
                QPushButton* button)
      : prompt_(prompt), sizeBox_(sizeBox), progress_(progress), button_(button) {}

  void ShowMessage(std::string_view text, MessageIcon icon) override;
  bool AskYesNo(std::string_view text) override;
  void SetSizeText(std::string_view text) override;
  void SetProgressRange(int low, int high) override;
  void SetProgressPos(int position) override;
  void SetButtonCaption(std::string_view caption) override;

 private:
  WindowPrompt& prompt_;
  QLineEdit* sizeBox_;
  QProgressBar* progress_;
  QPushButton* button_;
};

}  // namespace rowsmith
