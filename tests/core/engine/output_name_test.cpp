#include "engine/output_name.h"

#include <gtest/gtest.h>

#include "model/gen_type.h"
#include "model/record_formats.h"

namespace rowsmith {
namespace {

struct NameCase {
  const char* typed;
  int genType;
  const char* completed;
};

class CompleteOutputNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(CompleteOutputNameTest, AddsDriveAndExtension) {
  const NameCase& c = GetParam();
  // FormatOfGenType is dereferenced, so each mode listed here must have a format.
  EXPECT_EQ(CompleteOutputName(c.typed, *FormatOfGenType(c.genType)), c.completed);
}

// Mixed case such as ".Csv" or ".Txt" gets the extension added again. A leading backslash still
// gets the prefix, leaving two backslashes in a row.
INSTANTIATE_TEST_SUITE_P(
    Names, CompleteOutputNameTest,
    ::testing::Values(
        NameCase{"data", GEN_CSV_EASY, "c:\\data.csv"},
        NameCase{"data", GEN_CSV_BARE, "c:\\data.csv"},
        NameCase{"data", GEN_TEXT_SPACE, "c:\\data.txt"},
        NameCase{"data", GEN_TEXT_ITEMS, "c:\\data.txt"},
        NameCase{"D:\\out\\x.TXT", GEN_CSV_QUOTED, "D:\\out\\x.TXT"},
        NameCase{"D:\\out\\x.Csv", GEN_CSV_EASY, "D:\\out\\x.Csv.csv"},
        NameCase{"C:\\a.Txt", GEN_TEXT_RANDOM, "C:\\a.Txt.txt"},
        NameCase{"x.csv", GEN_TEXT_ZERO, "c:\\x.csv"},
        NameCase{"x.CSV", GEN_TEXT_ZERO, "c:\\x.CSV"}, NameCase{"x.txt", GEN_CSV_EASY, "c:\\x.txt"},
        NameCase{"\\temp\\x.csv", GEN_CSV_EASY, "c:\\\\temp\\x.csv"},
        NameCase{"sub\\x.csv", GEN_CSV_EASY, "c:\\sub\\x.csv"},
        // Drive letter, colon and slash is not the drive form.
        NameCase{"c:/x", GEN_CSV_EASY, "c:\\c:/x.csv"}, NameCase{"c:", GEN_CSV_EASY, "c:\\c:.csv"},
        NameCase{"csv", GEN_CSV_EASY, "c:\\csv.csv"}, NameCase{".csv", GEN_TEXT_ZERO, "c:\\.csv"},
        // Native paths get no drive, only the extension rule.
        NameCase{"/tmp/out", GEN_TEXT_ZERO, "/tmp/out.txt"},
        NameCase{"/tmp/out.csv", GEN_TEXT_ZERO, "/tmp/out.csv"}));

}  // namespace
}  // namespace rowsmith
