// Ctrl-C during a long run stops it after the record in progress.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "batch_fixture.h"

namespace rowsmith {
namespace {

using testing::BatchFixture;
using testing::BatchProcess;
using testing::SetupOf;

using BatchCancelTest = BatchFixture;

TEST_F(BatchCancelTest, SigintKeepsWholeRecordsAndExits130) {
  constexpr uintmax_t kRecordBytes = 102;  // 100 zeros and CR LF
  std::string out = InWork("long.txt");
  // 5.1 GB if it never stopped; the size limit fails such a run at 1 GiB instead.
  std::string settings = SettingsFileOf(SetupOf("50000000", "100", out, 4));
  BatchProcess process({settings}, Work(), root_.string(), rlim_t{1} << 30);

  // Not a timing assertion: wait for the first bytes so the run is surely writing.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  std::error_code error;
  while (std::filesystem::file_size(out, error) == 0 || error) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the run never started writing";
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  process.Interrupt();
  testing::BatchResult result = process.Wait();

  uintmax_t size = std::filesystem::file_size(out);
  EXPECT_EQ(result.exitStatus, 130) << result.err;
  // The file left behind is named with its size.
  EXPECT_EQ(result.err,
            "rowsmith-batch: キャンセルしました。\nrowsmith-batch: 途中までのファイル【" + out +
                "】（" + std::to_string(size) + "バイト）が残っています。\n");
  EXPECT_GT(size, 0u);
  EXPECT_LT(size, 50000000 * kRecordBytes);
  EXPECT_EQ(size % kRecordBytes, 0u);
  std::string bytes = testing::ReadFileBytes(out);
  EXPECT_EQ(bytes.substr(bytes.size() - kRecordBytes), std::string(100, '0') + "\r\n");
}

}  // namespace
}  // namespace rowsmith
