#include "engine/run_part.h"

#include <algorithm>

namespace rowsmith {

RecordRange PartRange(int64_t records, RunPart part) {
  const int64_t base = records / part.count;
  const int64_t longer = records % part.count;  // parts 1..longer have base + 1
  auto start = [&](int64_t k) { return k * base + std::min(k, longer); };  // 0-based part k
  return {start(part.index - 1) + 1, start(part.index)};
}

}  // namespace rowsmith
