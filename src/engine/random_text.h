#pragma once
// Random text: one draw of the C run-time generator per character, the
// character being RandomAlphabet[draw % 62].
#include <cstddef>

#include "engine/crt_random.h"

namespace rowsmith {

// Fills `out` with the next `count` characters of `random`'s sequence.
void FillRandomText(CrtRandom& random, char* out, size_t count);

}  // namespace rowsmith
