// Which item texts break a CSV file written with quoting as-is: a double quote
// in either CSV mode with items, a comma in the bare one, in values and (with
// a header line) in column names; nothing once quoting follows RFC 4180.
#include "engine/csv_text_hazards.h"

#include <gtest/gtest.h>

#include "engine_test_util.h"
#include "model/gen_type.h"

namespace rowsmith {
namespace {

using testing::Item;
using testing::ItemWith;
using testing::Table;

// One parameterized case: the item, the output mode, whether a header line is written, and the
// hazard expected under the default quoting.
struct HazardCase {
  const char* name;
  ItemDef item;
  int genType;
  bool header;
  std::optional<CsvTextHazard> hazard;
};

// A fixed string item numbered 2, its text given in UTF-8 and stored converted to code page 932.
ItemDef Text(std::string_view utf8) {
  return Item(2, DT_STRING, 0, 0, 0, Cp932Literal(utf8));
}

class CsvHazardOfTest : public ::testing::TestWithParam<HazardCase> {};

TEST_P(CsvHazardOfTest, FindsTheTextThatBreaksTheLine) {
  const HazardCase& c = GetParam();
  OutputOptions options;
  options.header = c.header;
  // Only the header flag differs from the default options, so this checks the default quoting.
  EXPECT_EQ(CsvHazardOf(c.item, testing::FormatOfMode(c.genType), options), c.hazard);
  // RFC 4180 quoting writes every one of them so that it reads back.
  options.quoting = Quoting::Rfc4180;
  EXPECT_EQ(CsvHazardOf(c.item, testing::FormatOfMode(c.genType), options), std::nullopt);
}

// A hazard names the item number, where the text sits and the character that breaks the line.
constexpr CsvTextHazard kQuoteInValue{2, CsvTextPlace::Value, '"'};
constexpr CsvTextHazard kCommaInValue{2, CsvTextPlace::Value, ','};

// Only ASCII '"' and ',' count, so the full-width ＂ and ， raise nothing. In choices an escaped \|
// stays part of one choice, so it splits nothing. When both the value and the column name hold a
// quote, the value's hazard is the one told.
INSTANTIATE_TEST_SUITE_P(
    Texts, CsvHazardOfTest,
    ::testing::Values(
        HazardCase{"quote_in_a_quoted_value", Text("a\"b"), GEN_CSV_QUOTED, false, kQuoteInValue},
        HazardCase{"quote_in_a_bare_value", Text("a\"b"), GEN_CSV_BARE, false, kQuoteInValue},
        HazardCase{"comma_inside_quotes_reads", Text("a,b"), GEN_CSV_QUOTED, false, std::nullopt},
        HazardCase{"comma_in_a_bare_value", Text("a,b"), GEN_CSV_BARE, false, kCommaInValue},
        HazardCase{"quote_before_comma_is_told_first", Text("a,\"b"), GEN_CSV_BARE, false,
                   kQuoteInValue},
        HazardCase{"default_cells_only", Text("a\"b"), GEN_CSV_EASY, false, std::nullopt},
        HazardCase{"text_with_items", Text("a\",b"), GEN_TEXT_ITEMS, false, std::nullopt},
        HazardCase{"double_byte_characters_only", Text("表ソ，＂"), GEN_CSV_BARE, false,
                   std::nullopt},
        HazardCase{"second_choice", ItemWith(2, DT_CHOICE, "choices=x|y\"z|w"), GEN_CSV_QUOTED,
                   false, kQuoteInValue},
        HazardCase{"escaped_bar_is_no_comma", ItemWith(2, DT_CHOICE, "choices=a\\|b|c"),
                   GEN_CSV_BARE, false, std::nullopt},
        HazardCase{"comma_in_a_bare_choice", ItemWith(2, DT_CHOICE, "choices=1,000|2"),
                   GEN_CSV_BARE, false, kCommaInValue},
        HazardCase{"name_without_a_header", ItemWith(2, DT_PREFECTURE, "name=a\"b"), GEN_CSV_QUOTED,
                   false, std::nullopt},
        HazardCase{"name_in_the_header", ItemWith(2, DT_PREFECTURE, "name=a\"b"), GEN_CSV_QUOTED,
                   true, CsvTextHazard{2, CsvTextPlace::ColumnName, '"'}},
        HazardCase{"comma_in_a_bare_header", ItemWith(2, DT_PREFECTURE, "name=x,y"), GEN_CSV_BARE,
                   true, CsvTextHazard{2, CsvTextPlace::ColumnName, ','}},
        HazardCase{"value_before_name",
                   [] {
                     // Keeps the text's value but takes its params from a string item named x"y.
                     ItemDef item = Text("a\"b");
                     item.params = ItemWith(2, DT_STRING, "name=x\"y").params;
                     return item;
                   }(),
                   GEN_CSV_QUOTED, true, kQuoteInValue},
        HazardCase{"other_types_write_no_such_text", Item(2, DT_HALF_ALNUM), GEN_CSV_BARE, true,
                   std::nullopt}),
    [](const ::testing::TestParamInfo<HazardCase>& param) {
      // The case name becomes the test's name suffix.
      return std::string(param.param.name);
    });

// With a column count of 3, the inert item numbered 1 and the item numbered 4 are skipped. The
// rest are reported in item-number order, not table order.
TEST(CsvHazardsOfTest, OnlyTheItemsTheRecordsWriteInColumnOrder) {
  ItemDef inert = Text("\"");
  inert.nItemNo = 1;
  inert.inertType = true;  // an older file's unknown code writes nothing
  ItemDef beyond = Text("\"");
  beyond.nItemNo = 4;  // past the column count
  ItemDef second = Text("a,b");
  second.nItemNo = 3;
  ItemDef first = Text("\"q\"");
  rowsmith::Setup setup;
  setup.genType = GEN_CSV_BARE;
  // The table lists the items out of number order, so the order of the result must come from the
  // item numbers.
  setup.items = Table({beyond, second, inert, first});
  EXPECT_EQ(CsvHazardsOf(setup, 3), (std::vector<CsvTextHazard>{{2, CsvTextPlace::Value, '"'},
                                                                {3, CsvTextPlace::Value, ','}}));
  // Raising the count to 4 brings in the item numbered 4, which makes three hazards.
  EXPECT_EQ(CsvHazardsOf(setup, 4).size(), 3u);
  setup.options.quoting = Quoting::Rfc4180;
  // Under RFC 4180 quoting no item is a hazard.
  EXPECT_TRUE(CsvHazardsOf(setup, 4).empty());
}

}  // namespace
}  // namespace rowsmith
