/*
 * Puts the run's messages, questions and progress bar on a terminal stream, with each printed line
 * prefixed and its control characters made visible. The bar sits on the current line with no
 * newline after it. Each message or question first clears the bar with a carriage return and
 * erase-to-end, so text never lands after a bar. The bar is redrawn from a ProgressMeter when the
 * meter says a redraw is due, and removed when the position falls back to the low end of the
 * range.
 */
#include "cli/terminal_host.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "cli/progress_line.h"
#include "cli/translation.h"
#include "platform/bytes_written.h"
#include "platform/visible_text.h"

namespace rowsmith {
namespace {

constexpr std::string_view kClearLine = "\r\x1b[K";
constexpr std::string_view kPrefix = "rowsmith-batch: ";

// 0 when `file` is not a terminal that says how wide it is.
int TerminalColumns(std::FILE* file) {
  winsize size{};
  // On any failure, including a stream that is not a terminal, the width is 0, which
  // FormatProgressLine takes as no limit.
  if (::ioctl(::fileno(file), TIOCGWINSZ, &size) != 0) return 0;
  return size.ws_col;
}

bool ShownWhenQuiet(MessageIcon icon) {
  return icon == MessageIcon::Warning || icon == MessageIcon::Error;
}

}  // namespace

std::string TerminalLines(std::string_view text) {
  std::string out;
  for (;;) {
    const size_t end = text.find('\n');
    // With npos as the end, the rest of the text is taken. A trailing newline leaves a last empty
    // line, which gets no prefix.
    const std::string_view line = text.substr(0, end);
    if (!line.empty()) out.append(kPrefix).append(VisibleControlChars(line));
    if (end == std::string_view::npos) return out;
    out += '\n';
    text.remove_prefix(end + 1);
  }
}

bool IsYesAnswer(std::string_view line) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!line.empty() && blank(line.front())) line.remove_prefix(1);
  while (!line.empty() && blank(line.back())) line.remove_suffix(1);
  std::string lower(line);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower == "y" || lower == "yes";
}

void TerminalHost::Print(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), out_);
  // Flushed every time, so that a bar or a prompt with no newline after it shows at once.
  std::fflush(out_);
}

void TerminalHost::ClearProgress() {
  if (!barShown_) return;
  Print(kClearLine);
  barShown_ = false;
}

void TerminalHost::ShowMessage(std::string_view text, MessageIcon icon) {
  if (settings_.quiet && !ShownWhenQuiet(icon)) return;
  ClearProgress();
  std::string lines = TerminalLines(text) + "\n";
  // Only an error gets the noted reason added, on lines of its own with the same prefix.
  if (icon == MessageIcon::Error && reasons_) {
    if (std::optional<std::string> reason = reasons_->Take()) {
      lines += TerminalLines(*reason) + "\n";
    }
  }
  Print(lines);
}

void TerminalHost::ShowDetailedMessage(std::string_view text, MessageIcon icon,
                                       std::string_view detail) {
  if (settings_.quiet && !ShownWhenQuiet(icon)) return;
  ClearProgress();
  Print(TerminalLines(text) + "\n" + TerminalLines(detail) + "\n");
}

bool TerminalHost::AskYesNo(std::string_view text) {
  // With --quiet and --yes together, the question is neither printed nor read.
  if (settings_.assumeYes && settings_.quiet) return true;
  ClearProgress();
  std::string question = TerminalLines(text) + " [y/N] ";
  if (settings_.assumeYes) {
    Print(question + "y (--yes)\n");
    return true;
  }
  if (!settings_.canAsk) {
    const std::string_view reason =
        settings_.unaskedReason.empty() ? Tr("no terminal") : settings_.unaskedReason;
    Print(question + Tr("n (%1; --yes answers Yes)", {reason}) + "\n");
    return false;
  }
  Print(question);
  std::optional<std::string> answer = ReadAnswerLine();
  // Ends the prompt's line when the read failed or input ended with nothing typed, so that later
  // output starts on a fresh line.
  if (!answer) Print("\n");
  return answer && IsYesAnswer(*answer);
}

std::optional<std::string> TerminalHost::ReadAnswerLine() {
  std::string line;
  char c = 0;
  for (;;) {
    ssize_t n = ::read(answerFd_, &c, 1);
    if (n < 0) return std::nullopt;  // Ctrl-C interrupts the read: no
    // At end of input, a partial line still counts as the answer; if nothing was read, it is a No.
    if (n == 0) return line.empty() ? std::nullopt : std::optional(line);
    // The newline is dropped; a '\r' before it is left for IsYesAnswer's trimming.
    if (c == '\n') return line;
    line += c;
  }
}

void TerminalHost::SetProgressRange(int low, int high) {
  const auto now = ProgressMeter::Clock::now();
  meter_.Start(low, high, 0, now, BytesWrittenByThisProcess());
  running_ = settings_.showProgress;
  if (running_) Draw(low, now);
}

void TerminalHost::SetProgressPos(int position) {
  if (!running_) return;
  // Any position at or below low ends the bar; running_ then stops further draws until the range
  // is set again.
  if (position <= meter_.Low()) {  // the run puts the bar back when it ends
    running_ = false;
    ClearProgress();
    return;
  }
  const auto now = ProgressMeter::Clock::now();
  if (meter_.Due(now)) Draw(position, now);
}

void TerminalHost::Draw(int position, ProgressMeter::Clock::time_point now) {
  const ProgressSample sample = meter_.Sample(position, now, BytesWrittenByThisProcess());
  Print(std::string(kClearLine) + FormatProgressLine(sample, TerminalColumns(out_)));
  barShown_ = true;
}

}  // namespace rowsmith
