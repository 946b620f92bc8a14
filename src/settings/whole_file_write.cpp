#include "settings/whole_file_write.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <optional>

#include "platform/file_io.h"

namespace rowsmith {
namespace {

struct Target {
  std::string path;               // the file to replace, links resolved
  std::optional<mode_t> oldMode;  // its permission bits when it exists
};

std::optional<Target> ResolveTarget(const std::string& nativePath) {
  struct stat st {};
  if (::lstat(nativePath.c_str(), &st) != 0) return Target{nativePath, std::nullopt};
  Target target{nativePath, std::nullopt};
  if (S_ISLNK(st.st_mode)) {
    char* real = ::realpath(nativePath.c_str(), nullptr);
    if (real == nullptr) return std::nullopt;  // a dangling link: nowhere sound to write
    target.path = real;
    std::free(real);
    if (::stat(target.path.c_str(), &st) != 0) return std::nullopt;
  }
  // Replacing a file one may not write would bypass its read-only protection.
  if (!S_ISREG(st.st_mode) || ::access(target.path.c_str(), W_OK) != 0) return std::nullopt;
  target.oldMode = st.st_mode & 07777;
  return target;
}

// A new file beside `target` under a name no one else uses; never an existing one.
std::optional<std::string> CreateTemporaryBeside(const std::string& target, OutputFile& file) {
  std::string prefix = FolderOf(target) + "/.rowsmith-" + std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string candidate = prefix + std::to_string(attempt) + ".tmp";
    if (file.CreateNewForWrite(candidate)) return candidate;
    if (!PathExists(candidate)) return std::nullopt;  // the folder itself refuses
  }
  return std::nullopt;
}

}  // namespace

WholeFileResult WriteWholeFile(const std::string& nativePath, std::span<const std::string> pieces) {
  auto target = ResolveTarget(nativePath);
  if (!target) return WholeFileResult::OpenFailed;
  OutputFile file;
  auto temporary = CreateTemporaryBeside(target->path, file);
  if (!temporary) return WholeFileResult::OpenFailed;

  bool ok = true;
  for (const std::string& piece : pieces) {
    if (!file.WriteAll(piece.data(), piece.size())) {
      ok = false;
      break;
    }
  }
  // On the disk before it takes the old file's place, so that a power cut
  // leaves the old file or the new one, never an empty one.
  ok = ok && file.Sync();
  ok = file.Close() && ok;
  // A file kept private must not become readable by others through a save:
  // when its bits cannot be carried over, the old file stays.
  if (ok && target->oldMode && ::chmod(temporary->c_str(), *target->oldMode) != 0) ok = false;
  if (ok && ::rename(temporary->c_str(), target->path.c_str()) != 0) ok = false;
  if (!ok) {
    ::unlink(temporary->c_str());
    return WholeFileResult::WriteFailed;
  }
  SyncFolder(FolderOf(target->path));
  return WholeFileResult::Written;
}

}  // namespace rowsmith
