/*
 * Implements the run host's calls by forwarding them: messages and yes/no questions go to prompt_,
 * while the size text, progress range and position, and button caption go straight to their
 * widgets, with text converted through ToQString.
 */
#include "ui/window_run_host.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "ui/qt_text.h"
#include "ui/window_prompt.h"

namespace rowsmith {
void WindowRunHost::ShowMessage(std::string_view text, MessageIcon icon) {
  prompt_.ShowMessage(text, icon);
}

bool WindowRunHost::AskYesNo(std::string_view text) {
  return prompt_.AskYesNo(text);
}

void WindowRunHost::SetSizeText(std::string_view text) {
  sizeBox_->setText(ToQString(text));
}

void WindowRunHost::SetProgressRange(int low, int high) {
  progress_->setRange(low, high);
}

void WindowRunHost::SetProgressPos(int position) {
  progress_->setValue(position);
}

void WindowRunHost::SetButtonCaption(std::string_view caption) {
  button_->setText(ToQString(caption));
}

}  // namespace rowsmith
