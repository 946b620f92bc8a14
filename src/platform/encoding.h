#pragma once
// The character encodings a data file can be written in. Everything the core
// holds is code page 932; a run converts each text once, when it prepares.
#include <optional>
#include <string>
#include <string_view>

namespace rowsmith {

enum class Encoding {
  Cp932,  // Shift_JIS as Windows defines it: the default, and every settings file
  Utf8,
  Utf8Bom,  // UTF-8 with a byte-order mark at the start of the file
  EucJpMs,  // glibc's EUC-JP-MS, which maps code page 932's characters, NEC and IBM rows included
};

// Code page 932 text in `encoding`; nullopt when the bytes are not code page
// 932 or the encoding cannot hold one of the characters exactly.
std::optional<std::string> FromCp932(std::string_view cp932, Encoding encoding);

// UTF-8 text in `encoding`, for characters that code page 932 does not have;
// nullopt as above.
std::optional<std::string> FromUtf8(std::string_view utf8, Encoding encoding);

// Bytes in `encoding` as UTF-8 for showing: a byte that starts no character
// becomes U+FFFD; a byte-order mark is kept as U+FEFF.
std::string ToUtf8Lossy(std::string_view bytes, Encoding encoding);

// The bytes of the character that starts `text` (not empty) in `encoding`:
// 1 to 4. A byte that starts no character counts as one.
size_t CharLength(std::string_view text, Encoding encoding);

// The name of `encoding` among glibc's iconv character sets.
const char* IconvCharsetName(Encoding encoding);

// The name of `encoding` in messages (UTF-8): "Shift_JIS", "UTF-8（BOM付き）" …
const char* EncodingDisplayName(Encoding encoding);

// The byte-order mark a file in `encoding` starts with; empty for all but Utf8Bom.
std::string_view ByteOrderMark(Encoding encoding);

}  // namespace rowsmith
