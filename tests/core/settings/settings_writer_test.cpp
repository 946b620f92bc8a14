/*
 * Checks that FormatSettings turns a Setup into FILE2 bytes split into writes: the header, then
 * record count, item count, file name and GenType together, then one write per item. A refused
 * Setup must give a problem and no writes at all, with the exact text that SaveRefusalMessage
 * builds from it.
 */
#include "settings/settings_writer.h"

#include <gtest/gtest.h>

#include <climits>

#include "settings_samples.h"

namespace rowsmith {
namespace {

std::string Joined(const FormattedSettings& formatted) {
  return testing::Joined(formatted.writes);
}

// The sizes trace the groups: 25 is the header line; 31 is "100", "2", the 18-byte file name and
// "2", each with CR LF; 30 is the serial item and 29 the string item.
TEST(FormatSettings, WritesTheWorkedExampleByteForByteInFourWrites) {
  FormattedSettings formatted = FormatSettings(testing::WorkedExampleSetup());
  ASSERT_FALSE(formatted.problem);
  EXPECT_EQ(Joined(formatted), testing::kWorkedExampleFile);
  EXPECT_EQ(Joined(formatted).size(), 115u);
  std::vector<size_t> sizes;
  for (const auto& write : formatted.writes) sizes.push_back(write.size());
  EXPECT_EQ(sizes, (std::vector<size_t>{25, 31, 30, 29}));
}

TEST(FormatSettings, AnEmptyTableGivesTheHeaderAndFourLines) {
  rowsmith::Setup setup;
  setup.recordCountText = "";
  setup.genType = 7;
  // The record count is written as given, as an empty line, and an empty item list adds no write
  // after the count group.
  FormattedSettings formatted = FormatSettings(setup);
  ASSERT_FALSE(formatted.problem);
  EXPECT_EQ(Joined(formatted), "[ROWSMITH_DEFINE_FILE2]\r\n\r\n1\r\n\r\n7\r\n");
}

TEST(FormatSettings, PrintsNumbersAsPercentD) {
  rowsmith::Setup setup;
  setup.items.Add({-1, INT_MIN, "", "", 0, INT_MAX, -20});
  FormattedSettings formatted = FormatSettings(setup);
  // Header, count group and the one item, whose numbers come out as signed decimals even at
  // INT_MIN and INT_MAX.
  ASSERT_EQ(formatted.writes.size(), 3u);
  EXPECT_EQ(formatted.writes[2], "-1\r\n-2147483648\r\n\r\n\r\n0\r\n2147483647\r\n-20\r\n");
}

TEST(FormatSettings, WritesGroupsLongerThan255BytesWhole) {
  rowsmith::Setup setup;
  setup.outputNameText = "c:\\" + std::string(250, 'n');  // 253 bytes: the longest that fits a line
  setup.items.Add({1, 11, std::string(127, 't'), std::string(127, 's'), 0, 0, 0});
  FormattedSettings formatted = FormatSettings(setup);
  ASSERT_FALSE(formatted.problem);
  // This write is 6 + 253 + 2 + 3 = 264 bytes and the item write is 274, yet neither is split.
  EXPECT_EQ(formatted.writes[1], "1\r\n1\r\n" + setup.outputNameText + "\r\n1\r\n");
  EXPECT_GT(formatted.writes[1].size(), 255u);
  EXPECT_GT(formatted.writes[2].size(), 255u);
}

struct RefusedCase {
  const char* name;
  void (*spoil)(Setup&);
  std::string message;
};

class FormatSettingsRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(FormatSettingsRefuses, WritesNothingAndSaysWhy) {
  rowsmith::Setup setup = testing::WorkedExampleSetup();
  GetParam().spoil(setup);
  FormattedSettings formatted = FormatSettings(setup);
  ASSERT_TRUE(formatted.problem);
  EXPECT_TRUE(formatted.writes.empty());
  EXPECT_EQ(SaveRefusalMessage(*formatted.problem), GetParam().message);
}

// The shared start of every refusal message, followed by a blank line.
const std::string kRefused = "設定内容を保存できません。\n\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatSettingsRefuses,
    ::testing::Values(
        RefusedCase{"FileNameOverALine",
                    [](Setup& s) { s.outputNameText = "c:\\" + std::string(251, 'n'); },
                    kRefused + "ファイル名が長すぎます（253バイトまで）。"},
        RefusedCase{"LineBreakInACount", [](Setup& s) { s.recordCountText = "1\n0"; },
                    kRefused + "レコード数に改行があります。"},
        RefusedCase{"CharacterCountOfTextModes",
                    [](Setup& s) {
                      // With GenType 5 the expected message names this field 文字数, not a count of
                      // items.
                      s.genType = 5;
                      s.itemCountText = std::string("2\0", 2);
                    },
                    kRefused + "文字数にNULバイトがあります。"},
        RefusedCase{"ItemTextOver127Bytes",
                    [](Setup& s) {
                      // A copy of the second item, still numbered 2, with text one byte over the
                      // 127-byte limit.
                      ItemDef item = s.items.At(1);
                      item.szText = std::string(128, 'x');
                      s.items.Add(item);
                    },
                    kRefused + "項目番号2の文字列が長すぎます（127バイトまで）。"},
        RefusedCase{
            "TypeNameNotCodePage932",
            [](Setup& s) {
              // Under GenType 7 the expected message says アイテム番号, where the GenType 2 case above
              // says 項目番号.
              s.genType = 7;
              s.items.Clear();
              s.items.Add({4, 1, "\x81", "", 0, 0, 0});
            },
            kRefused +
                "アイテム番号4の種類名にShift_JIS（コードページ932）で表せない文字があります。"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace rowsmith
