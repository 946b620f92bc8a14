#pragma once
// Text from settings files and command lines shown on a terminal must not
// steer it: an ESC sequence could retitle or clear it or write the clipboard,
// and a CR could print another path over the one shown.
#include <string>
#include <string_view>

namespace rowsmith {

// `text` with every control character (C0 and DEL) written as a visible
// escape: "\r", "\n", "\t", else "\xNN" in lower-case hex. Bytes from 0x80 up
// are left alone (they belong to code page 932 or UTF-8 characters), and so is
// a backslash.
std::string VisibleControlChars(std::string_view text);

}  // namespace rowsmith
