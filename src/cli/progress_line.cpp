/*
 * Builds the terminal's progress line from a sample's figures: a percentage head, a bar, then the
 * rate and the time left, with tails dropped until a bar fits the terminal's width.
 */
#include "cli/progress_line.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

namespace rowsmith {
namespace {

constexpr int kBarWidth = 30;
constexpr int kMinBarWidth = 10;

}  // namespace

std::string FormatProgressLine(const ProgressSample& sample, int columns) {
  const ProgressFigures figures = FiguresOf(sample);
  char head[8];
  std::snprintf(head, sizeof head, "%3d%%", figures.percent);
  std::string rate;
  if (figures.megabytesPerSecond) {
    char text[32];
    std::snprintf(text, sizeof text, " %8.1f MB/s", *figures.megabytesPerSecond);
    rate = text;
  }
  const std::string timeLeft =
      "  " + (figures.secondsLeft ? FormatDuration(*figures.secondsLeft) : "--:--") + " left";

  // One column is kept free: a line that fills the last column wraps on some terminals.
  const int room = columns > 0 ? columns - 1 : std::numeric_limits<int>::max();
  // The tails are tried longest first, and the first that leaves room for a bar of at least
  // kMinBarWidth wins. With 80 columns, room is 79; a head of 4 and a tail of 25 give barRoom 47,
  // so the bar is 30 wide.
  const std::string tails[] = {rate + timeLeft, timeLeft, ""};
  for (const std::string& tail : tails) {
    const int barRoom = room - static_cast<int>(std::strlen(head) + tail.size()) - 3;  // " [" "]"
    if (barRoom < kMinBarWidth) continue;
    const int width = std::min(kBarWidth, barRoom);
    // Rounds down, so 45% of a 30-cell bar fills 13 cells.
    const int filled = figures.percent * width / 100;
    std::string line = head;
    line += " [";
    line.append(static_cast<size_t>(filled), '#');
    line.append(static_cast<size_t>(width - filled), '.');
    line += "]";
    return line + tail;
  }
  // No bar fits at all: the percentage alone if it fits, otherwise an empty line.
  return room >= static_cast<int>(std::strlen(head)) ? head : "";
}

}  // namespace rowsmith
