/*
 * Tests OutputFile, IsDeviceOrPipe, PathExists and ReadSmallFile against real regular files,
 * FIFOs, pipes, devices and folders. An OutputFile is opened with OpenForWrite or
 * OpenStandardOutput and filled with WriteAll, which adds to BytesTaken. IsStillAt and CutTo are
 * called while it is open, and Close ends it. Failures show as a false return with errno set, and
 * the tests check that errno. Each test works under the temporary directory in a name holding the
 * process id and removes what it made.
 */
#include "platform/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace rowsmith {
namespace {

// Reads in binary so the comparison is byte for byte.
std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(OutputFile, TruncatesAndWritesEveryByte) {
  // The process id in the name keeps test runs that happen at the same time out of each other's
  // folders.
  auto dir = std::filesystem::temp_directory_path() / ("rowsmith_io_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  auto path = (dir / "out.bin").string();
  std::ofstream(path) << "old contents that are longer";
  OutputFile file;
  ASSERT_TRUE(file.OpenForWrite(path));
  // An odd size above 3 MiB, so writing it in chunks of any power-of-two size has to end on a
  // partial chunk.
  std::string big(3 * 1024 * 1024 + 7, 'x');
  EXPECT_TRUE(file.WriteAll(big.data(), big.size()));
  EXPECT_EQ(file.BytesTaken(), big.size());
  EXPECT_TRUE(file.Close());
  EXPECT_EQ(Slurp(path), big);
  EXPECT_TRUE(PathExists(path));
  std::filesystem::remove_all(dir);
  EXPECT_FALSE(PathExists(path));
}

TEST(OutputFile, ReportsWriteErrorsOnAFullDevice) {
  OutputFile file;
  ASSERT_TRUE(file.OpenForWrite("/dev/full"));
  // /dev/full refuses every write with ENOSPC; nothing is accepted, so BytesTaken stays 0.
  EXPECT_FALSE(file.WriteAll("abc", 3));
  EXPECT_EQ(errno, ENOSPC);  // what the message's second line reports
  EXPECT_EQ(file.BytesTaken(), 0u);
}

TEST(OutputFile, OpensStandardOutputOnlyWhileItIsOpen) {
  // A closed standard output cannot be opened; an open one can, and stays open.
  const int saved = ::dup(STDOUT_FILENO);
  ASSERT_GE(saved, 0);
  ::close(STDOUT_FILENO);
  OutputFile closed;
  EXPECT_FALSE(closed.OpenStandardOutput());
  ASSERT_EQ(::dup2(saved, STDOUT_FILENO), STDOUT_FILENO);
  ::close(saved);
  OutputFile open;
  ASSERT_TRUE(open.OpenStandardOutput());
  EXPECT_TRUE(open.Close());
  // F_GETFD succeeds only on an open descriptor, so this shows that Close left standard output
  // open.
  EXPECT_NE(::fcntl(STDOUT_FILENO, F_GETFD), -1);
}

TEST(IsDeviceOrPipe, TellsWhatHoldsNoData) {
  auto dir = std::filesystem::temp_directory_path() / ("rowsmith_dev_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "file") << "data";
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  struct Case {
    std::string path;
    bool deviceOrPipe;
  };
  // A folder and a missing path both give false; only the null device and the FIFO count.
  for (const Case& c : {Case{"/dev/null", true}, Case{(dir / "fifo").string(), true},
                        Case{(dir / "file").string(), false}, Case{dir.string(), false},
                        Case{(dir / "missing").string(), false}}) {
    EXPECT_EQ(IsDeviceOrPipe(c.path), c.deviceOrPipe) << c.path;
  }
  std::filesystem::remove_all(dir);
}

// What a run checks before it reports success: the path still names the file
// it wrote, not a removed one or one put in its place.
TEST(OutputFile, KnowsWhetherItsPathStillNamesIt) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    void (*change)(const fs::path& dir);
    bool stillThere;
  };
  // Each case makes its folder again from nothing, because earlier cases remove or rename parts of
  // it.
  for (Case c : {
           Case{"untouched", [](const fs::path&) {}, true},
           Case{"file removed", [](const fs::path& dir) { fs::remove(dir / "sub" / "out.bin"); },
                false},
           Case{"folder removed", [](const fs::path& dir) { fs::remove_all(dir / "sub"); }, false},
           Case{"replaced by another file",
                [](const fs::path& dir) {
                  fs::remove(dir / "sub" / "out.bin");
                  // A new file at the same path is another file, so IsStillAt must not go by the
                  // name alone.
                  std::ofstream(dir / "sub" / "out.bin") << "other";
                },
                false},
           Case{"renamed away",
                [](const fs::path& dir) { fs::rename(dir / "sub" / "out.bin", dir / "moved"); },
                false},
       }) {
    auto dir = fs::temp_directory_path() / ("rowsmith_named_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "sub");
    const std::string path = (dir / "sub" / "out.bin").string();
    OutputFile file;
    ASSERT_TRUE(file.OpenForWrite(path));
    EXPECT_TRUE(file.WriteAll("abc", 3));
    c.change(dir);
    EXPECT_EQ(file.IsStillAt(path), c.stillThere) << c.what;
    EXPECT_TRUE(file.Close());
    fs::remove_all(dir);
  }
}

// After a failed write a regular file is cut back; a pipe cannot be and is left alone.
TEST(OutputFile, CutsOnlyRegularFiles) {
  auto dir = std::filesystem::temp_directory_path() / ("rowsmith_cut_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "out.bin").string();
  OutputFile file;
  ASSERT_TRUE(file.OpenForWrite(path));
  EXPECT_TRUE(file.WriteAll("0123456789", 10));
  // A length past the 10 bytes written changes nothing; the cut to 4 then leaves "0123".
  file.CutTo(20);  // never longer
  file.CutTo(4);
  EXPECT_TRUE(file.Close());
  EXPECT_EQ(Slurp(path), "0123");
  std::filesystem::remove_all(dir);

  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  OutputFile pipeEnd;
  // Opens the pipe's write end through /proc/self/fd, so the OutputFile holds a pipe rather than a
  // regular file.
  ASSERT_TRUE(pipeEnd.OpenForWrite("/proc/self/fd/" + std::to_string(ends[1])));
  EXPECT_TRUE(pipeEnd.WriteAll("abcdef", 6));
  pipeEnd.CutTo(2);
  EXPECT_TRUE(pipeEnd.Close());
  ::close(ends[1]);
  char read[16];
  // All six bytes still arrive, so CutTo(2) did nothing to the pipe.
  EXPECT_EQ(::read(ends[0], read, sizeof read), 6);
  ::close(ends[0]);
}

TEST(OutputFile, FailsToOpenInAMissingFolder) {
  OutputFile file;
  EXPECT_FALSE(file.OpenForWrite("/nonexistent-folder/x.csv"));
  // WriteAll after a failed open returns false.
  EXPECT_FALSE(file.WriteAll("a", 1));
}

TEST(ReadSmallFile, RefusesDirectoriesAndOversizedFiles) {
  std::string contents;
  bool tooLarge = false;
  // A FIFO without a writer is refused at once rather than waited on.
  const std::string fifo =
      (std::filesystem::temp_directory_path() / ("rowsmith_fifo_" + std::to_string(getpid())))
          .string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // errno says why, for the message's second line.
  struct Case {
    std::string path;
    int error;
  };
  for (const Case& c : {Case{"/tmp", EISDIR}, Case{"/dev/null", EINVAL},
                        Case{"/nonexistent/x", ENOENT}, Case{fifo, EINVAL}}) {
    // Cleared first, so an errno left by an earlier call cannot pass the check.
    errno = 0;
    EXPECT_FALSE(ReadSmallFile(c.path, 100, contents, tooLarge)) << c.path;
    EXPECT_EQ(errno, c.error) << c.path;
  }
  std::filesystem::remove(fifo);
  auto path =
      std::filesystem::temp_directory_path() / ("rowsmith_small_" + std::to_string(getpid()));
  std::ofstream(path) << "0123456789";
  // A 10-byte file within a limit of 10 is read, so the limit includes its own value; with a limit
  // of 9 the read fails and tooLarge is set.
  EXPECT_TRUE(ReadSmallFile(path.string(), 10, contents, tooLarge));
  EXPECT_EQ(contents, "0123456789");
  EXPECT_FALSE(ReadSmallFile(path.string(), 9, contents, tooLarge));
  EXPECT_TRUE(tooLarge);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace rowsmith
