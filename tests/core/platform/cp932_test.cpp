#include "platform/cp932.h"

#include <gtest/gtest.h>

namespace rowsmith {
namespace {

TEST(Cp932, ConvertsBothWaysWithKnownBytes) {
  EXPECT_EQ(Utf8ToCp932("連番"), std::string("\x98\x41\x94\xD4"));
  EXPECT_EQ(Utf8ToCp932("ｳﾞ"), std::string("\xB3\xDE"));
  EXPECT_EQ(Cp932ToUtf8("\x95\xB6\x8E\x9A\x97\xF1"), std::string("文字列"));
  // 0x5C as a trail byte ("表") must survive the round trip.
  EXPECT_EQ(Cp932ToUtf8(*Utf8ToCp932("表")), std::string("表"));
}

TEST(Cp932, RefusesWhatItCannotHold) {
  EXPECT_FALSE(Utf8ToCp932("😀").has_value());
  EXPECT_FALSE(Utf8ToCp932("\xFF").has_value());
  EXPECT_FALSE(Cp932ToUtf8("\x81").has_value());  // lead byte without trail
  // Look-alikes that would be stored as another character.
  for (const char* folded : {"—", "〜", "¥", "‖"})
    EXPECT_FALSE(Utf8ToCp932(folded).has_value()) << folded;
  EXPECT_TRUE(Utf8ToCp932("～―").has_value());
}

TEST(Cp932, LossyReplacesUndecodableBytes) {
  EXPECT_EQ(Cp932ToUtf8Lossy(std::string("a\x81", 2)), "a\xEF\xBF\xBD");
  EXPECT_EQ(Cp932ToUtf8Lossy("abc"), "abc");
}

}  // namespace
}  // namespace rowsmith
