#pragma once
// Names and item texts shown to a person (a message, a title, a terminal)
// may hold control characters: an ESC would drive the terminal, a CR would
// overwrite the line before it. Shown, they are spelled out; the files and
// boxes keep the real bytes.
#include <string>
#include <string_view>

namespace rowsmith {

// `text` with each C0 control and DEL written as `\xNN` (two lower-case hex
// digits), except CR, LF and TAB, written `\r`, `\n`, `\t`. Bytes from 0x80 up
// are left as they are (code page 932 or UTF-8 use them), and so is a
// backslash: the escapes are for reading, not for reading back.
std::string VisibleControlChars(std::string_view text);

}  // namespace rowsmith
