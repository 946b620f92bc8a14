#include "cli/progress_line.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace rowsmith {
namespace {

constexpr int kBarWidth = 30;

std::string Duration(double seconds) {
  auto total = static_cast<long long>(std::ceil(seconds));
  char text[32];
  if (total >= 3600) {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", total / 3600, total / 60 % 60,
                  total % 60);
  } else {
    std::snprintf(text, sizeof text, "%lld:%02lld", total / 60, total % 60);
  }
  return text;
}

}  // namespace

std::string FormatProgressLine(const ProgressSample& sample) {
  int percent = std::clamp(sample.percent, 0, 100);
  int filled = percent * kBarWidth / 100;
  char head[16];
  std::snprintf(head, sizeof head, "%3d%% [", percent);
  std::string line = head;
  line.append(static_cast<size_t>(filled), '#');
  line.append(static_cast<size_t>(kBarWidth - filled), '.');
  line += "]";

  if (sample.bytesWritten && sample.elapsedSeconds > 0) {
    char rate[32];
    std::snprintf(rate, sizeof rate, " %8.1f MB/s",
                  static_cast<double>(*sample.bytesWritten) / 1e6 / sample.elapsedSeconds);
    line += rate;
  }
  line += "  ";
  line += percent > 0 ? Duration(sample.elapsedSeconds * (100 - percent) / percent) : "--:--";
  line += " left";
  return line;
}

}  // namespace rowsmith
