#pragma once
// A run's calls as the window carries them out, on the window's thread: the
// prompt for messages and questions, the size box, the progress bar and the
// caption of the start/cancel button. While a run goes, the bar shows its
// percent and its tooltip the records written, the rate and the time left.
#include <QString>
#include <cstdint>

#include "engine/progress_meter.h"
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
  void ShowDetailedMessage(std::string_view text, MessageIcon icon,
                           std::string_view detail) override;
  bool AskYesNo(std::string_view text) override;
  void SetSizeText(std::string_view text) override;
  void SetProgressRange(int low, int high) override;
  void SetProgressPos(int position) override;
  void SetButtonCaption(std::string_view caption) override;

  // The record count of the run about to start, for the records-written figure.
  void ExpectRecords(int64_t records) { records_ = records; }

 private:
  void ShowFigures(int position);
  void HideFigures();

  WindowPrompt& prompt_;
  QLineEdit* sizeBox_;
  QProgressBar* progress_;
  QPushButton* button_;
  ProgressMeter meter_;
  int64_t records_ = 0;
};

// "書き込み済み 1,234 レコード　12.3 MB/s　残り 0:12".
QString ProgressFiguresText(const ProgressFigures& figures);

}  // namespace rowsmith
