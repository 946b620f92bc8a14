// The first use of each table in a fresh process: how long it takes and how much memory
// the process then holds. Run it as a process of its own each time (bench/run-bench runs
// it several times and takes the medians): a table loads only once per process.
// Prints one "<what> <value> <unit>" line per figure.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include "tables/landline_blocks.h"
#include "tables/name_table.h"
#include "tables/postal_table.h"

namespace {

using namespace rowsmith;
using namespace rowsmith::tables;

template <typename Use>
void Time(const char* what, Use use) {
  auto start = std::chrono::steady_clock::now();
  use();
  std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
  std::printf("%s %.1f ms\n", what, elapsed.count());
}

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

int main() {
  std::printf("peak-before %.1f MB\n", static_cast<double>(PeakKilobytes()) / 1024);
  Time("load-cp932", [] {
    Names();
    PostalRows();
    LandlineBlocks(1);
  });
  std::printf("peak-cp932 %.1f MB\n", static_cast<double>(PeakKilobytes()) / 1024);
  Time("convert-utf8", [] {
    Names(Encoding::Utf8);
    PostalRows(Encoding::Utf8);
  });
  std::printf("peak-with-utf8 %.1f MB\n", static_cast<double>(PeakKilobytes()) / 1024);
  Time("convert-euc-jp-ms", [] {
    Names(Encoding::EucJpMs);
    PostalRows(Encoding::EucJpMs);
  });
  std::printf("peak-with-all %.1f MB\n", static_cast<double>(PeakKilobytes()) / 1024);
  return 0;
}
