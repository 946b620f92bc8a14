#pragma once
// The run's host on a terminal: messages and questions on stderr, answers from
// stdin, and a progress bar in place of the window's.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "cli/failure_reason.h"
#include "engine/progress_meter.h"
#include "engine/run_host.h"

namespace rowsmith {

struct TerminalSettings {
  bool canAsk = false;        // stdin and stderr are a terminal
  bool assumeYes = false;     // --yes: every question is answered Yes unasked
  bool showProgress = false;  // stderr is a terminal and --quiet was not given
  // --quiet: only warnings, errors and what explains a No are printed; a
  // question answered by --yes and the notes of a run that went well are not.
  bool quiet = false;
  // Printed with the No taken when a question cannot be put; the host's own
  // reason when empty.
  std::string_view unaskedReason;
};

// Each line of `text` as the batch command prints it: "rowsmith-batch: " in
// front, and the control characters of settings files and arguments made
// visible (VisibleControlChars), so that none of them steers the terminal.
// Empty lines stay empty.
std::string TerminalLines(std::string_view text);

// "y" or "yes" in any case, blanks around allowed; anything else is No.
bool IsYesAnswer(std::string_view line);

// Every line it prints starts with "rowsmith-batch: ".
class TerminalHost final : public RunHost {
 public:
  // An error message without a detail is followed by the reason noted in
  // `reasons`, if any.
  TerminalHost(TerminalSettings settings, std::FILE* out, int answerFd,
               FailureReason* reasons = nullptr)
      : settings_(settings), out_(out), answerFd_(answerFd), reasons_(reasons) {}

  void ShowMessage(std::string_view text, MessageIcon icon) override;
  // The detail on the lines after the text, each with the prefix.
  void ShowDetailedMessage(std::string_view text, MessageIcon icon,
                           std::string_view detail) override;
  // Without a terminal the question is printed with the answer taken, so a log
  // shows why nothing was written. An interrupted read is a No.
  bool AskYesNo(std::string_view text) override;
  // The size box and the button have no counterpart on a terminal.
  void SetSizeText(std::string_view) override {}
  void SetButtonCaption(std::string_view) override {}
  void SetProgressRange(int low, int high) override;
  // At most ten redraws a second, each fitted to the terminal's width as it is
  // then; a position back at the start clears the bar.
  void SetProgressPos(int position) override;

 private:
  void Print(std::string_view text);
  void ClearProgress();
  void Draw(int position, ProgressMeter::Clock::time_point now);
  std::optional<std::string> ReadAnswerLine();

  TerminalSettings settings_;
  std::FILE* out_;
  int answerFd_;
  FailureReason* reasons_;

  ProgressMeter meter_;
  bool running_ = false;   // between the range being set and the bar being put back
  bool barShown_ = false;  // a bar is on the current line
};

}  // namespace rowsmith
