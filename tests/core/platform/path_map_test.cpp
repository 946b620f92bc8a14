/*
 * Checks DriveMap, which turns names on drive C into paths under a root and passes absolute native
 * paths through unchanged. It accepts either case of the drive letter and any mix of backslashes,
 * forward slashes and doubled separators, and refuses other drives and relative forms.
 * HomeVariable sets or clears HOME for one case and restores it, so ForCurrentUser's root can be
 * checked case by case.
 */
#include "platform/path_map.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "platform/cp932.h"

namespace rowsmith {
namespace {

TEST(DriveMap, MapsDriveCToTheRootAndCollapsesSeparators) {
  // The root's trailing slash is not doubled when a name is joined to it.
  DriveMap drives("/tmp/root/");
  struct Case {
    const char* name;
    const char* native;
  } cases[] = {
      {"c:\\data.csv", "/tmp/root/data.csv"},        {"C:\\sub\\x.csv", "/tmp/root/sub/x.csv"},
      {"c:\\\\temp\\x.csv", "/tmp/root/temp/x.csv"}, {"c:\\a/b\\\\c.txt", "/tmp/root/a/b/c.txt"},
      {"/var/tmp/x.csv", "/var/tmp/x.csv"},
  };
  for (const auto& c : cases) EXPECT_EQ(drives.ToNative(c.name), std::string(c.native)) << c.name;
}

TEST(DriveMap, KeepsTrailBytesThatLookLikeBackslashes) {
  DriveMap drives("/r");
  // A trail byte equal to the backslash byte stays inside its character and does not split the
  // path.
  EXPECT_EQ(drives.ToNative(Cp932Literal("c:\\表.csv")), std::string("/r/表.csv"));
}

TEST(DriveMap, RefusesOtherDrivesAndForms) {
  DriveMap drives("/r");
  // Another drive, a bare name, a drive without a separator, a rooted name without a drive, and
  // the empty string all give no path.
  for (const char* name : {"D:\\out\\x.TXT", "x.csv", "c:x.csv", "\\x.csv", ""}) {
    EXPECT_FALSE(drives.ToNative(name).has_value()) << name;
  }
  EXPECT_FALSE(drives.ToNative("c:\\\x81").has_value());
}

// Sets or unsets HOME for one test and puts it back afterwards.
class HomeVariable {
 public:
  explicit HomeVariable(const char* value) {
    // The old value is saved before any change, so the destructor can restore it or unset HOME if
    // it was never set.
    if (const char* old = std::getenv("HOME")) saved_ = old;
    if (value) {
      setenv("HOME", value, 1);
    } else {
      unsetenv("HOME");
    }
  }
  ~HomeVariable() {
    if (saved_) {
      setenv("HOME", saved_->c_str(), 1);
    } else {
      unsetenv("HOME");
    }
  }

 private:
  std::optional<std::string> saved_;
};

TEST(DriveMap, DriveCIsHomeAndThePasswordEntryOnlyWithoutIt) {
  const passwd* entry = getpwuid(getuid());
  ASSERT_NE(entry, nullptr);
  const std::string login = entry->pw_dir;
  struct Case {
    const char* home;  // nullptr: unset
    std::string root;
  } cases[] = {
      {"/tmp/elsewhere", "/tmp/elsewhere"},
      {"/tmp/with space/x", "/tmp/with space/x"},
      {"", login},
      {nullptr, login},
  };
  for (const Case& c : cases) {
    HomeVariable home(c.home);
    const DriveMap drives = DriveMap::ForCurrentUser();
    EXPECT_EQ(drives.DriveCRoot(), c.root) << (c.home ? c.home : "(unset)");
    EXPECT_EQ(drives.ToNative("c:\\out.csv"), c.root + "/out.csv");
  }
}

}  // namespace
}  // namespace rowsmith
