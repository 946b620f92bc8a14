#pragma once
// The memory a run's shared tables take, judged from its items before
// anything is written: a date table for each range and layout of the
// 日付（範囲）, 日時（範囲） and 生年月日 items a run writes, whatever the
// number of items and threads. A set-up whose tables would pass the bound is
// refused rather than left to exhaust the machine.
#include <cstdint>

#include "model/setup.h"

namespace rowsmith {

inline constexpr uint64_t kMostRunTableBytes = uint64_t{256} << 20;  // 256 MB

// The bytes of the tables a run of `setup` makes at most; 0 for a set-up
// whose mode or counts give no items to write.
uint64_t RunTableBytes(const Setup& setup);

// Bytes in whole megabytes (2^20), rounded up, as the refusal names them.
uint64_t WholeMegabytes(uint64_t bytes);

}  // namespace rowsmith
