#include "cli/progress_line.h"

#include <cstdio>

namespace rowsmith {
namespace {

constexpr int kBarWidth = 30;

}  // namespace

std::string FormatProgressLine(const ProgressSample& sample) {
  const ProgressFigures figures = FiguresOf(sample);
  const int filled = figures.percent * kBarWidth / 100;
  char head[16];
  std::snprintf(head, sizeof head, "%3d%% [", figures.percent);
  std::string line = head;
  line.append(static_cast<size_t>(filled), '#');
  line.append(static_cast<size_t>(kBarWidth - filled), '.');
  line += "]";

  if (figures.megabytesPerSecond) {
    char rate[32];
    std::snprintf(rate, sizeof rate, " %8.1f MB/s", *figures.megabytesPerSecond);
    line += rate;
  }
  line += "  ";
  line += figures.secondsLeft ? FormatDuration(*figures.secondsLeft) : "--:--";
  line += " left";
  return line;
}

}  // namespace rowsmith
