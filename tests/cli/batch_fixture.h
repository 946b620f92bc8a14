/*
 * Gives each test its own temporary folder, named by process id and test name, with a work
 * subfolder that rowsmith-batch runs in. SettingsFileOf writes a Setup there as a settings file
 * through FormatSettings, Run starts the program and waits for its result, and WorkNames lists
 * what the folder holds so a test can show what was or was not written. Prefixed and Said build
 * the stderr text the program is expected to print.
 */
#pragma once
// A folder per test with a working directory for rowsmith-batch, and settings
// files written from set-ups.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "batch_process.h"
#include "model/setup.h"
#include "settings/settings_writer.h"

namespace rowsmith::testing {

class BatchFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep concurrent test processes and tests apart. remove_all
    // first clears anything an earlier run left behind.
    root_ = std::filesystem::temp_directory_path() /
            ("rowsmith_cli_" + std::to_string(getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "work");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  std::string Work() const { return (root_ / "work").string(); }
  std::string InWork(const std::string& name) const { return Work() + "/" + name; }

  // Writes `setup` as work/set.ini (through the settings writer) and returns its path.
  std::string SettingsFileOf(const rowsmith::Setup& setup, const std::string& name = "set.ini") {
    // The writer's pieces are joined into the file's bytes. A problem fails the test, but the file
    // is still written.
    FormattedSettings formatted = FormatSettings(setup);
    EXPECT_FALSE(formatted.problem);
    WriteFileBytes(InWork(name), std::accumulate(formatted.writes.begin(), formatted.writes.end(),
                                                 std::string()));
    return InWork(name);
  }

  BatchResult Run(const std::vector<std::string>& args) {
    // Starts the program with work as its current folder and blocks until it exits.
    return BatchProcess(args, Work(), root_.string()).Wait();
  }

  // Lists the top level of work only, sorted so that comparisons do not depend on directory order.
  std::vector<std::string> WorkNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(root_ / "work")) {
      names.push_back(entry.path().filename());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  std::filesystem::path root_;
};

// Each line as rowsmith-batch prints it; empty lines stay empty.
inline std::string Prefixed(std::string_view text) {
  // Puts "rowsmith-batch: " before each non-empty line and keeps the line breaks. The result has
  // no final newline unless the text had one. For example, "a\n\nb" becomes "rowsmith-batch:
  // a\n\nrowsmith-batch: b", and an empty text stays empty.
  std::string out;
  for (;;) {
    const size_t end = text.find('\n');
    if (end != 0 && !text.empty()) out += "rowsmith-batch: " + std::string(text.substr(0, end));
    if (end == std::string_view::npos) return out;
    out += '\n';
    text.remove_prefix(end + 1);
  }
}
inline std::string Said(std::string_view text) {
  return Prefixed(text) + "\n";
}

// The counts stay as text, so tests can pass "abc", "" or "0" and reach the program's own checks.
inline rowsmith::Setup SetupOf(std::string records, std::string items, std::string name,
                               int genType) {
  rowsmith::Setup setup;
  setup.recordCountText = std::move(records);
  setup.itemCountText = std::move(items);
  setup.outputNameText = std::move(name);
  setup.genType = genType;
  return setup;
}

}  // namespace rowsmith::testing
