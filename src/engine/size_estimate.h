#pragma once
// The one-terabyte limit and the live size estimate shown in the window.
#include <cstdint>
#include <string>

namespace rowsmith {

inline constexpr int64_t kSizeLimitBytes = 1000000000000;  // 10^12

// (16 * items + 1) * records, the size of an easy-mode CSV file, computed exactly;
// true when it reaches 10^12 or overflows signed 64 bits. Used in every mode.
bool ExceedsSizeLimit(int64_t records, int64_t items);

enum class EstimateKind { Csv, TextItems, TextFill };

// The estimated size in bytes by the selected format and mode (wrapping as signed
// 64-bit arithmetic would; only reachable past the limit test with negative counts).
int64_t EstimateSize(EstimateKind kind, int64_t records, int64_t items);

// "000 G 000 M 000 K 017 B": groups by signed division, printed as unsigned.
std::string FormatSizeEstimate(int64_t bytes);

}  // namespace rowsmith
