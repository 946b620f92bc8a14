#include "platform/path_map.h"

#include <gtest/gtest.h>

#include "platform/cp932.h"

namespace rowsmith {
namespace {

TEST(DriveMap, MapsDriveCToTheRootAndCollapsesSeparators) {
  DriveMap drives("/tmp/root/");
  struct Case {
    const char* name;
    const char* native;
  } cases[] = {
      {"c:\\data.csv", "/tmp/root/data.csv"},
      {"C:\\sub\\x.csv", "/tmp/root/sub/x.csv"},
      {"c:\\\\temp\\x.csv", "/tmp/root/temp/x.csv"},
      {"c:\\a/b\\\\c.txt", "/tmp/root/a/b/c.txt"},
      {"/var/tmp/x.csv", "/var/tmp/x.csv"},
  };
  for (const auto& c : cases) EXPECT_EQ(drives.ToNative(c.name), std::string(c.native)) << c.name;
}

TEST(DriveMap, KeepsTrailBytesThatLookLikeBackslashes) {
  DriveMap drives("/r");
  EXPECT_EQ(drives.ToNative(Cp932Literal("c:\\表.csv")), std::string("/r/表.csv"));
}

TEST(DriveMap, RefusesOtherDrivesAndForms) {
  DriveMap drives("/r");
  for (const char* name : {"D:\\out\\x.TXT", "x.csv", "c:x.csv", "\\x.csv", ""}) {
    EXPECT_FALSE(drives.ToNative(name).has_value()) << name;
  }
  EXPECT_FALSE(drives.ToNative("c:\\\x81").has_value());
}

}  // namespace
}  // namespace rowsmith
