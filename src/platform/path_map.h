#pragma once
// Output names are completed and shown in Windows form ("c:\dir\name.csv");
// this maps such a name to a native path at the moment a file is opened.
#include <optional>
#include <string>
#include <string_view>

namespace rowsmith {

class DriveMap {
 public:
  // Drive C is the user's home directory: $HOME, as every other program the
  // user runs takes it, and the password database's entry only when HOME is
  // unset or empty. Tests pass a directory of their own.
  static DriveMap ForCurrentUser();
  explicit DriveMap(std::string driveCRoot) : driveCRoot_(std::move(driveCRoot)) {}

  const std::string& DriveCRoot() const { return driveCRoot_; }

  // `name` is code page 932. "c:\a\\b" -> "<root>/a/b"; a name that begins with
  // '/' is already native. Nullopt for other drives, other relative forms, and
  // bytes that are not code page 932.
  std::optional<std::string> ToNative(std::string_view name) const;

 private:
  std::string driveCRoot_;
};

}  // namespace rowsmith
