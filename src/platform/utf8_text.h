#pragma once
// Recognising UTF-8, to tell a user who saved a code page 932 file as UTF-8
// what happened.
#include <string_view>

namespace rowsmith {

// True when `bytes` is well-formed UTF-8 (shortest forms, no surrogates,
// nothing above U+10FFFF). Plain ASCII is UTF-8 too.
bool IsWellFormedUtf8(std::string_view bytes);

}  // namespace rowsmith
