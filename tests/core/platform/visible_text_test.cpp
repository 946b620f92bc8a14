#include "platform/visible_text.h"

#include <gtest/gtest.h>

#include <string>

namespace rowsmith {
namespace {

struct VisibleCase {
  std::string text;
  std::string shown;
};

TEST(VisibleControlChars, EscapesEveryControlCharacterAndNothingElse) {
  const VisibleCase cases[] = {
      {"", ""},
      {"out.csv", "out.csv"},
      {"a\rb\nc\td", "a\\rb\\nc\\td"},
      // A title change ended by BEL, a screen clear, the clipboard through OSC 52.
      {"\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},
      {"\x1b[2J", "\\x1b[2J"},
      {"\x1b]52;c;ZXZpbA==\x1b\\", "\\x1b]52;c;ZXZpbA==\\x1b\\"},
      {std::string("\0\x01\x1f\x7f", 4), "\\x00\\x01\\x1f\\x7f"},
      {" ~", " ~"},
      {"C:\\dir\\x1b", "C:\\dir\\x1b"},
      // Code page 932 (テスト) and UTF-8 (テスト, and C1 U+009B) bytes stay.
      {"\x83\x65\x83\x58\x83\x67", "\x83\x65\x83\x58\x83\x67"},
      {"テスト\xc2\x9b", "テスト\xc2\x9b"},
      {"\x80\xff", "\x80\xff"},
  };
  for (const VisibleCase& c : cases) EXPECT_EQ(VisibleControlChars(c.text), c.shown) << c.text;
}

TEST(VisibleControlChars, LeavesNoControlByteBehind) {
  std::string everyByte;
  for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
  const std::string shown = VisibleControlChars(everyByte);
  for (char c : shown) {
    const auto byte = static_cast<unsigned char>(c);
    EXPECT_FALSE(byte < 0x20 || byte == 0x7f) << static_cast<int>(byte);
  }
  // 30 bytes become "\xNN" (4 each), 3 become two-character escapes.
  EXPECT_EQ(shown.size(), 256u + 30u * 3u + 3u * 1u);
}

}  // namespace
}  // namespace rowsmith
