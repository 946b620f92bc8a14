/*
 * Checks ParseCount against a table: leading blanks and a sign are accepted, reading stops at the
 * first non-digit, text without digits gives 0, and values beyond the 32-bit signed range clamp to
 * its ends.
 */
#include "platform/count_text.h"

#include <gtest/gtest.h>

namespace rowsmith {
namespace {

TEST(ParseCount, ReadsAsStrtolClampedTo32Bits) {
  struct Case {
    const char* text;
    int64_t expected;
  } cases[] = {
      {"", 0},
      {"abc", 0},
      {"0", 0},
      {"12abc", 12},
      {"  \t42", 42},
      {"-5", -5},
      {"+7", 7},
      {"- 5", 0},
      {"99999999999", 2147483647},
      {"2147483647", 2147483647},
      {"2147483648", 2147483647},
      {"-2147483648", -2147483648LL},
      {"-99999999999", -2147483648LL},
      {"000000000000000000000000000012", 12},
      {"1\r\n", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseCount(c.text), c.expected) << '"' << c.text << '"';
}

}  // namespace
}  // namespace rowsmith
