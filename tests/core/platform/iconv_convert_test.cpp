#include "platform/iconv_convert.h"

#include <gtest/gtest.h>

namespace rowsmith {
namespace {

struct StatefulCase {
  const char* to;
  std::string_view utf8;
  std::string_view expected;
};

// The last character of a stateful conversion comes out only when iconv is
// flushed; the bytes are those of the iconv program.
constexpr StatefulCase kStatefulCases[] = {
    {"EUC-JISX0213", "か", "\xA4\xAB"},  // held back in case a combining mark follows
    {"EUC-JISX0213", "か゚", "\xA4\xF7"},
    {"EUC-JISX0213", "表か", "\xC9\xBD\xA4\xAB"},
    {"ISO-2022-JP", "表", "\x1B$BI=\x1B(B"},  // the return to ASCII
};

TEST(IconvConvert, FlushesWhatAStatefulConverterHoldsBack) {
  for (const auto& [to, utf8, expected] : kStatefulCases) {
    EXPECT_EQ(IconvConvert(to, "UTF-8", utf8, false), expected) << to << ' ' << utf8;
  }
}

}  // namespace
}  // namespace rowsmith
