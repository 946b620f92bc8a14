// Our UTF-8 check against glibc's iconv, which reads UTF-8 strictly.
#include "platform/utf8_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/iconv_convert.h"

namespace rowsmith {
namespace {

// Converting UTF-8 to itself yields a value only when iconv reads every byte, so on each case the
// two checks must agree. The cases are valid text, the top code point, code page 932 bytes,
// overlong forms, a surrogate, truncated sequences and lone bytes.
TEST(IsWellFormedUtf8, AgreesWithIconv) {
  // The last case is split into two literals so that b stays a character of its own and is not
  // read as part of the \xA3 escape.
  const std::vector<std::string> cases = {"",
                                          "abc",
                                          "連番",
                                          "ｶﾅ",
                                          "\xF0\x9F\x98\x80",  // U+1F600
                                          "\xF4\x8F\xBF\xBF",  // U+10FFFF
                                          "\x98\x41\x94\xD4",  // 連番 in code page 932
                                          "\x83\x5C",          // ソ in code page 932
                                          "\xC0\xAF",
                                          "\xE0\x80\xAF",
                                          "\xF0\x80\x80\xAF",  // overlong forms
                                          "\xED\xA0\x80",      // a surrogate
                                          "\xE9\x80",
                                          "\xE9",
                                          "\x80",
                                          "\xFE",
                                          "a\xE9\x80\xA3"
                                          "b"};
  for (const std::string& bytes : cases) {
    const bool iconvReads = IconvConvert("UTF-8", "UTF-8", bytes, false).has_value();
    EXPECT_EQ(IsWellFormedUtf8(bytes), iconvReads) << ::testing::PrintToString(bytes);
  }
}

}  // namespace
}  // namespace rowsmith
