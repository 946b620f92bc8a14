/*
 * Tests a set-up against the one-terabyte limit with overflow-checked arithmetic, computes the
 * window's size estimate for each format, and prints it in groups of three digits.
 */
#include "engine/size_estimate.h"

#include <cstdio>

namespace rowsmith {
namespace {

// Multiplying as uint64_t wraps modulo 2^64, where signed overflow would be undefined.
int64_t WrappingMul(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

int64_t WrappingAdd(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

}  // namespace

// For 2 items and 10 records: line = 2 * 16 + 1 = 33, total = 330, below 10^12, so false.
bool ExceedsSizeLimit(int64_t records, int64_t items) {
  int64_t line = 0;
  int64_t total = 0;
  if (__builtin_mul_overflow(items, int64_t{16}, &line) ||
      __builtin_add_overflow(line, int64_t{1}, &line) ||
      __builtin_mul_overflow(line, records, &total)) {
    return true;
  }
  return total >= kSizeLimitBytes;
}

int64_t EstimateSize(EstimateKind kind, int64_t records, int64_t items) {
  switch (kind) {
    case EstimateKind::Csv:
      // 16 bytes a CSV item plus one per line; 6 a text item plus one; columns plus 2 for fill
      // lines.
      return WrappingMul(WrappingAdd(WrappingMul(16, items), 1), records);
    case EstimateKind::TextItems:
      return WrappingMul(WrappingAdd(WrappingMul(6, items), 1), records);
    case EstimateKind::TextFill:
      return WrappingMul(WrappingAdd(items, 2), records);
  }
  // Reached only for a value outside the three enumerators.
  return 0;
}

std::string FormatSizeEstimate(int64_t bytes) {
  // For 1234567: groups 0, 1, 234 and 567, giving "000 G 001 M 234 K 567 B".
  auto group = [bytes](int64_t divisor) {
    return static_cast<unsigned long long>((bytes / divisor) % 1000);
  };
  char text[128];
  std::snprintf(text, sizeof text, "%03llu G %03llu M %03llu K %03llu B", group(1000000000),
                group(1000000), group(1000), group(1));
  return text;
}

}  // namespace rowsmith
