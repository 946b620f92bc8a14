#pragma once
// Conversion between code page 932 (Shift_JIS as Windows defines it) and UTF-8.
// Everything the core holds is code page 932; these are the only edges.
#include <optional>
#include <string>
#include <string_view>

namespace rowsmith {

// Nullopt when the text holds a character that code page 932 cannot represent
// exactly (or is not valid UTF-8): such text is refused, never silently replaced.
std::optional<std::string> Utf8ToCp932(std::string_view utf8);

// Nullopt when the bytes are not valid code page 932.
std::optional<std::string> Cp932ToUtf8(std::string_view cp932);

// For showing bytes that came from outside (a settings file, a typed name):
// undecodable bytes become U+FFFD instead of failing.
std::string Cp932ToUtf8Lossy(std::string_view cp932);

// Converts a literal that is known to be representable; aborts otherwise,
// since that would be a programming error in a built-in table.
std::string Cp932Literal(std::string_view utf8);

}  // namespace rowsmith
