#include "platform/visible_text.h"

#include <gtest/gtest.h>

#include <string>

namespace rowsmith {
namespace {

TEST(VisibleControlChars, SpellsOutEveryControlByteAndKeepsTheRest) {
  struct Case {
    std::string text;
    std::string expected;
  } cases[] = {
      {"", ""},
      {"plain.csv", "plain.csv"},
      {std::string("\x1b[31mred", 8), "\\x1b[31mred"},
      {"bell\a", "bell\\x07"},
      {"a\rb\nc\td", "a\\rb\\nc\\td"},
      {std::string("nul\0end", 7), "nul\\x00end"},
      {"\x1f\x7f", "\\x1f\\x7f"},
      {" ~", " ~"},
      // A backslash stays single: C:\data is a Windows name.
      {"C:\\data\\x.csv", "C:\\data\\x.csv"},
      // Code page 932 (a trail byte may be 0x5C) and UTF-8 pass untouched.
      {"\x95\x5c\x8e\xa6", "\x95\x5c\x8e\xa6"},
      {"\xe8\xa1\xa8\x80\xff", "\xe8\xa1\xa8\x80\xff"},
  };
  for (const Case& c : cases) EXPECT_EQ(VisibleControlChars(c.text), c.expected) << c.expected;
}

TEST(VisibleControlChars, LeavesNoControlByteForAnyInput) {
  for (int byte = 0; byte < 256; ++byte) {
    const std::string shown = VisibleControlChars(std::string(1, static_cast<char>(byte)));
    for (const char c : shown) {
      const auto out = static_cast<unsigned char>(c);
      EXPECT_TRUE(out >= 0x20 && out != 0x7f) << "byte " << byte;
    }
  }
}

}  // namespace
}  // namespace rowsmith
