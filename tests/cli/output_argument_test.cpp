/*
 * Checks that OutputNameFromArgument joins a relative argument to the given directory and leaves
 * absolute and empty arguments as they are. It converts the whole name to code page 932 and
 * returns nullopt when the text is not UTF-8 or would not convert back to the same characters.
 */
#include "cli/output_argument.h"

#include <gtest/gtest.h>

#include "platform/cp932.h"

namespace rowsmith {
namespace {

TEST(OutputNameFromArgument, MakesRelativePathsAbsoluteFromTheCurrentDirectory) {
  EXPECT_EQ(OutputNameFromArgument("out.csv", "/home/u/work"), "/home/u/work/out.csv");
  // A directory that already ends in a slash gets no second one, and the ".." segment is kept as
  // written, not resolved.
  EXPECT_EQ(OutputNameFromArgument("sub/../x", "/home/u/"), "/home/u/sub/../x");
  EXPECT_EQ(OutputNameFromArgument("x", "/"), "/x");
  EXPECT_EQ(OutputNameFromArgument("/data/x.txt", "/home/u"), "/data/x.txt");
  // An empty argument stays empty; it does not become the directory itself.
  EXPECT_EQ(OutputNameFromArgument("", "/home/u"), "");
}

TEST(OutputNameFromArgument, ConvertsToCodePage932) {
  EXPECT_EQ(OutputNameFromArgument("表.csv", "/tmp/データ"), Cp932Literal("/tmp/データ/表.csv"));
}

TEST(OutputNameFromArgument, RefusesWhatCodePage932CannotHoldExactly) {
  EXPECT_EQ(OutputNameFromArgument("\xF0\x9F\x98\x80.csv", "/tmp"), std::nullopt);  // an emoji
  EXPECT_EQ(OutputNameFromArgument("ok.csv", "/tmp/\xFF"), std::nullopt);           // not UTF-8
  // Characters that code page 932 folds into another: the file would get another name.
  EXPECT_EQ(OutputNameFromArgument("\xE2\x80\x94.csv", "/tmp"), std::nullopt);  // em dash
  EXPECT_EQ(OutputNameFromArgument("\xC2\xA5"
                                   "100.csv",
                                   "/tmp"),
            std::nullopt);  // yen sign
}

}  // namespace
}  // namespace rowsmith
