#pragma once
// The characters that break Japanese systems, which a generic generator never
// writes: code page 932's 0x5C trail bytes, half-width kana, the NEC and IBM
// rows, JIS X 0213 beyond code page 932, characters beyond the BMP and the
// characters whose Unicode mapping differs between converters. Each set holds
// its characters' bytes in every output encoding, taken from glibc's iconv by
// scripts/build-problem-characters.
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "platform/encoding.h"

namespace rowsmith {

enum class ProblemSet {
  TrailByte5c,  // code page 932 characters whose second byte is 0x5C, the backslash
  HalfKana,     // code page 932 A1-DF
  Nec,          // NEC special characters, row 13
  Ibm,          // IBM extended characters, as code page 932 writes them (rows FA to FC)
  Jis2004,      // JIS X 0213 in the BMP, outside JIS X 0208 and code page 932
  NonBmp,       // JIS X 0213 beyond the BMP, and 𠮷, which it lacks
  Wave,         // ～ － ∥ ￠ ￡ ￢ ― and their JIS-mapped twins 〜 − ‖ ¢ £ ¬ —
  Mixed,        // all of the above, each character once
};

inline constexpr std::array kProblemSets = {
    ProblemSet::TrailByte5c, ProblemSet::HalfKana, ProblemSet::Nec,  ProblemSet::Ibm,
    ProblemSet::Jis2004,     ProblemSet::NonBmp,   ProblemSet::Wave, ProblemSet::Mixed,
};

// The keyword of a set in settings files ("5c", "halfkana", "nec", "ibm",
// "jis2004", "nonbmp", "wave", "mixed") and back; keywords compare exactly.
std::string_view ProblemSetKey(ProblemSet set);
std::optional<ProblemSet> ProblemSetOfKey(std::string_view key);

struct ProblemCharacter {
  std::string_view utf8;
  std::string_view cp932;    // empty when code page 932 cannot hold it
  std::string_view eucJpMs;  // empty when EUC-JP-MS cannot hold it
};

std::span<const ProblemCharacter> ProblemCharacters(ProblemSet set);

// A character's bytes in `encoding`; empty when the encoding cannot hold it.
std::string_view BytesIn(const ProblemCharacter& character, Encoding encoding);

// The characters of `set` that `encoding` can hold, as their bytes in it, in
// table order (Utf8Bom has Utf8's bytes; the mark belongs to the file).
std::span<const std::string_view> ProblemCharacterBytes(ProblemSet set, Encoding encoding);

// Whether a set can be written in `encoding`: Jis2004 and NonBmp only in
// UTF-8. EUC-JP-MS does hold part of Jis2004, through its JIS X 0212 rows,
// but as other codes than JIS X 0213's, so that part tests nothing the set is
// for; Mixed still writes it.
bool ProblemSetFits(ProblemSet set, Encoding encoding);

}  // namespace rowsmith
