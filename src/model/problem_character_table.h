#pragma once
// The generated tables behind ProblemCharacters (scripts/build-problem-characters).
#include <span>

#include "model/problem_characters.h"

namespace rowsmith {

// The characters of each set as generated; empty for Mixed, which is made of the others.
std::span<const ProblemCharacter> ProblemCharacterTable(ProblemSet set);

}  // namespace rowsmith
