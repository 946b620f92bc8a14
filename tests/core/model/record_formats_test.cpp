#include "model/record_formats.h"

#include <gtest/gtest.h>

namespace rowsmith {
namespace {

// The captions of the item count and item numbers, by line 5's mode number; a
// number no format has is named as the mode a set-up starts in.
TEST(FormatCaptions, NameTheCountsOfEachMode) {
  struct Case {
    int genType;
    bool hasFormat;
    std::string_view count;
    std::string_view number;
  };
  for (const Case& c :
       {Case{0, false, "項目数", "項目番号"}, Case{1, true, "項目数", "項目番号"},
        Case{2, true, "項目数", "項目番号"}, Case{3, true, "項目数", "項目番号"},
        Case{4, true, "文字数", "項目番号"}, Case{5, true, "文字数", "項目番号"},
        Case{6, true, "文字数", "項目番号"}, Case{7, true, "アイテム数", "アイテム番号"},
        Case{8, false, "項目数", "項目番号"}}) {
    SCOPED_TRACE(c.genType);
    EXPECT_EQ(FormatOfGenType(c.genType) != nullptr, c.hasFormat);
    EXPECT_EQ(ItemCountCaption(c.genType), c.count);
    EXPECT_EQ(ItemNumberCaption(c.genType), c.number);
  }
}

}  // namespace
}  // namespace rowsmith
