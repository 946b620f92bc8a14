#include "platform/file_io.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace rowsmith {
namespace {

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(OutputFile, TruncatesAndWritesEveryByte) {
  auto dir = std::filesystem::temp_directory_path() / ("rowsmith_io_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  auto path = (dir / "out.bin").string();
  std::ofstream(path) << "old contents that are longer";
  OutputFile file;
  ASSERT_TRUE(file.OpenForWrite(path));
  std::string big(3 * 1024 * 1024 + 7, 'x');
  EXPECT_TRUE(file.WriteAll(big.data(), big.size()));
  EXPECT_TRUE(file.Close());
  EXPECT_EQ(Slurp(path), big);
  EXPECT_TRUE(PathExists(path));
  std::filesystem::remove_all(dir);
  EXPECT_FALSE(PathExists(path));
}

TEST(OutputFile, ReportsWriteErrorsOnAFullDevice) {
  OutputFile file;
  ASSERT_TRUE(file.OpenForWrite("/dev/full"));
  EXPECT_FALSE(file.WriteAll("abc", 3));
}

TEST(OutputFile, FailsToOpenInAMissingFolder) {
  OutputFile file;
  EXPECT_FALSE(file.OpenForWrite("/nonexistent-folder/x.csv"));
  EXPECT_FALSE(file.WriteAll("a", 1));
}

TEST(ReadSmallFile, RefusesDirectoriesAndOversizedFiles) {
  std::string contents;
  bool tooLarge = false;
  EXPECT_FALSE(ReadSmallFile("/tmp", 100, contents, tooLarge));
  auto path = std::filesystem::temp_directory_path() / ("rowsmith_small_" + std::to_string(getpid()));
  std::ofstream(path) << "0123456789";
  EXPECT_TRUE(ReadSmallFile(path.string(), 10, contents, tooLarge));
  EXPECT_EQ(contents, "0123456789");
  EXPECT_FALSE(ReadSmallFile(path.string(), 9, contents, tooLarge));
  EXPECT_TRUE(tooLarge);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace rowsmith
