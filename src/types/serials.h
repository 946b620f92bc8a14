#pragma once
// Serial numbers (連番, 連番（固定長）): the record's place in the run, counted
// from an initial value in steps.
#include <cstdint>

namespace rowsmith {

// Serial numbers wrap at 10^length. Lengths outside 0..9 (only a settings file
// can bring them) are taken as the nearest of 0 and 9, so a value never has more
// than nine digits. Negative initial values or increments wrap the same way, to
// a value in 0 .. 10^length - 1: counting down from 2 at length 1 gives 2, 1, 0,
// 9, 8. No value is ever printed with a sign or as a huge unsigned number.
int32_t EffectiveSerialLength(int32_t dataLen);
uint64_t SerialValue(int32_t dataLen, int32_t initValue, int32_t increment, uint64_t recordNo);

}  // namespace rowsmith
