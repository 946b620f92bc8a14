// Every record format's row read back from what its writers write: a row that
// says something its builder does not do (or a row paired with another
// format's builder) fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/output_name.h"
#include "engine/record_preview.h"
#include "engine/run_checks.h"
#include "engine_test_util.h"
#include "model/record_formats.h"

namespace rowsmith {
namespace {

constexpr int64_t kColumns = 5;
constexpr std::string_view kMarker = "ZQX9";  // shorter than the columns
constexpr std::string_view kMark = "\xEF\xBB\xBF";

rowsmith::Setup SetupOf(const RecordFormat& format, std::string_view markerParams) {
  rowsmith::Setup setup;
  setup.genType = format.genType;
  setup.recordCountText = "3";
  setup.itemCountText = std::to_string(kColumns);
  setup.outputNameText = "rows";
  setup.items = testing::Table({testing::ItemWith(2, DT_CHOICE, markerParams)});
  setup.options.encoding = Encoding::Utf8Bom;
  setup.options.header = true;
  return setup;
}

struct Written {
  std::string prologue;
  std::string firstLine;  // without its line end
};

Written FirstRecordOf(const rowsmith::Setup& setup) {
  const RecordPreview preview = PreviewRecords(setup, 1, FixedClock(testing::kMarch5th2024));
  EXPECT_EQ(preview.refusal, "");
  if (preview.recordEnds.empty()) return {};
  const size_t end = preview.recordEnds.front();
  return {preview.bytes.substr(0, preview.prologueBytes),
          preview.bytes.substr(preview.prologueBytes, end - preview.prologueBytes - 2)};
}

class FormatRowTest : public ::testing::TestWithParam<size_t> {
 protected:
  const RecordFormat& Format() const { return kRecordFormats[GetParam()]; }
};

TEST_P(FormatRowTest, SaysWhatItsWritersWrite) {
  const RecordFormat& format = Format();
  const Written written = FirstRecordOf(SetupOf(format, "choices=ZQX9"));
  const std::string& line = written.firstLine;

  EXPECT_EQ(written.prologue.starts_with(kMark), format.byteOrderMark);
  EXPECT_EQ(written.prologue.size() > (format.byteOrderMark ? kMark.size() : 0), format.headerLine);
  EXPECT_EQ(line.find(kMarker) != std::string::npos, format.writesItems) << line;
  EXPECT_EQ(line.size() >= static_cast<size_t>(kColumns), format.byteForEveryColumn) << line;
  if (format.csv) {
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), kColumns - 1) << line;
    EXPECT_EQ(line.starts_with('"'), format.quoted) << line;
  }
  EXPECT_EQ(CompleteOutputName("rows", format), format.csv ? "c:\\rows.csv" : "c:\\rows.txt");
}

// A width pads the value where the format has fixed widths, and is refused
// where it writes items without them.
TEST_P(FormatRowTest, TakesWidthsOnlyWhereItSaysSo) {
  const RecordFormat& format = Format();
  const rowsmith::Setup setup = SetupOf(format, "choices=ZQX9;width=6");
  const SetupCheck check = CheckRunSetup(setup, FixedClock(testing::kMarch5th2024));
  EXPECT_EQ(check.refusal.has_value(), format.writesItems && !format.fixedWidths);
  if (format.fixedWidths) {
    EXPECT_EQ(FirstRecordOf(setup).firstLine, std::string(kMarker) + "  ");
  }
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, FormatRowTest,
                         ::testing::Range(size_t{0}, kRecordFormats.size()),
                         [](const ::testing::TestParamInfo<size_t>& row) {
                           return std::string(kRecordFormats[row.param].id);
                         });

}  // namespace
}  // namespace rowsmith
