// rowsmith-batch with the new types and the output options: the flags in place
// of the settings file's, --layout, --list-types, and parts of a run with a
// prologue.
#include <gtest/gtest.h>

#include "batch_fixture.h"
#include "model/data_type.h"
#include "model/param_check.h"
#include "model/type_catalogue.h"
#include "platform/cp932.h"

namespace rowsmith {
namespace {

using testing::BatchFixture;
using testing::BatchResult;
using testing::ReadFileBytes;
using testing::SetupOf;

using BatchOptionsTest = BatchFixture;

ItemDef ItemWith(int32_t itemNo, int32_t typeNo, std::string_view utf8Params) {
  ItemDef item;
  item.nItemNo = itemNo;
  item.nTypeNo = typeNo;
  item.szTypeName = Cp932Literal(FindType(typeNo)->name);
  const CheckedParamLine checked = ReadParamLine(typeNo, Cp932Literal(utf8Params));
  EXPECT_FALSE(checked.problem) << utf8Params;
  item.params = checked.params;
  return item;
}

rowsmith::Setup ChoiceSetup(const std::string& out) {
  rowsmith::Setup setup = SetupOf("4", "1", out, GEN_CSV_BARE);
  setup.items.Add(ItemWith(1, DT_CHOICE, "choices=表|ソ|十"));
  return setup;
}

TEST_F(BatchOptionsTest, FlagsReplaceTheSettingsFilesOptions) {
  rowsmith::Setup setup = ChoiceSetup("x");
  setup.options.seed = 3;
  setup.options.lineEnd = LineEnd::Lf;
  const std::string settings = SettingsFileOf(setup);
  const BatchResult fromFile = Run({"-q", "-o", "-", settings});
  ASSERT_EQ(fromFile.exitStatus, 0) << fromFile.err;
  EXPECT_EQ(std::count(fromFile.out.begin(), fromFile.out.end(), '\n'), 4);
  EXPECT_EQ(fromFile.out.find('\r'), std::string::npos);

  // Another seed draws other choices; the flags change the shape.
  const BatchResult reseeded = Run({"-q", "--seed=4", "-o", "-", settings});
  EXPECT_NE(reseeded.out, fromFile.out);
  const BatchResult shaped = Run({"-q", "--encoding", "utf-8-bom", "--line-end=crlf", "--header",
                                  "--quoting", "rfc4180", "-o", "-", settings});
  ASSERT_EQ(shaped.exitStatus, 0) << shaped.err;
  const std::string utf8 = Cp932ToUtf8(fromFile.out).value();
  std::string expected = "\xEF\xBB\xBF選択肢\r\n";
  for (char c : utf8) expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(shaped.out, expected);
}

TEST_F(BatchOptionsTest, LayoutPrintsOffsetsAndWidths) {
  rowsmith::Setup setup = SetupOf("1", "4", "x", GEN_TEXT_ITEMS);
  setup.items.Add(ItemWith(1, DT_INTEGER, "max=99;width=5"));
  setup.items.Add(ItemWith(2, DT_PREFECTURE, "width=8"));
  setup.items.Add(ItemWith(4, DT_RANDOM_STRING, "max=3"));
  const BatchResult layout = Run({"--layout", SettingsFileOf(setup)});
  EXPECT_EQ(layout.exitStatus, 0) << layout.err;
  EXPECT_EQ(layout.out,
            "  ITEM    OFFSET     WIDTH  TYPE\n"
            "     1         0         5  整数\n"
            "     2         5         8  都道府県\n"
            "     4        13         -  ランダム文字列\n"
            "Lines vary in length: items without a width take as many bytes as their value ('-'); "
            "offsets count from 0.\n");
  EXPECT_EQ(WorkNames(), std::vector<std::string>{"set.ini"});  // no file written

  rowsmith::Setup csv = ChoiceSetup("x");
  const BatchResult refused = Run({"--layout", SettingsFileOf(csv)});
  EXPECT_EQ(refused.exitStatus, 1);
  EXPECT_NE(refused.err.find("テキスト形式のオプション指定"), std::string::npos) << refused.err;
}

TEST_F(BatchOptionsTest, OnlyTheFirstPartHasTheMarkAndTheHeader) {
  rowsmith::Setup setup = ChoiceSetup(InWork("out"));
  setup.options.encoding = Encoding::Utf8Bom;
  setup.options.header = true;
  const std::string settings = SettingsFileOf(setup);
  ASSERT_EQ(Run({"-q", "-o", InWork("whole.csv"), settings}).exitStatus, 0);
  std::string joined;
  for (const char* part : {"1", "2"}) {
    const std::string name = InWork(std::string("part") + part + ".csv");
    ASSERT_EQ(Run({"-q", "--parts=2", "--part", part, "-o", name, settings}).exitStatus, 0);
    joined += ReadFileBytes(name);
  }
  EXPECT_EQ(joined, ReadFileBytes(InWork("whole.csv")));
  EXPECT_TRUE(joined.starts_with("\xEF\xBB\xBF選択肢\r\n"));
}

TEST_F(BatchOptionsTest, ListTypesNamesEveryTypeOfTheCatalogue) {
  const BatchResult listed = Run({"--list-types"});
  EXPECT_EQ(listed.exitStatus, 0);
  for (const TypeInfo& type : TypeCatalogue()) {
    std::string line(1, '\n');
    line += std::to_string(type.code);
    line += "  ";
    line += type.name;
    EXPECT_NE(listed.out.find(line), std::string::npos) << type.code;
  }
}

// The run, the preview and --layout refuse alike at the moment --now gives, and
// write nothing.
TEST_F(BatchOptionsTest, BirthDatesBeforeYearOneAreRefusedAtTheMomentGiven) {
  rowsmith::Setup setup = SetupOf("5", "1", "x", GEN_TEXT_ITEMS);
  setup.items.Add(ItemWith(1, DT_BIRTH_DATE, ""));
  const std::string settings = SettingsFileOf(setup);
  const std::string refusal =
      "rowsmith-batch: 項目番号1（生年月日）の「max_age」：0050-06-01の時点で数えると、生年月日が"
      "西暦1年より前になります。\n";
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"-y", "--now=0050-06-01 12:00:00", settings},
           {"--preview", "2", "--now=0050-06-01 12:00:00", settings},
           {"--layout", "--now=0050-06-01 12:00:00", settings}}) {
    const BatchResult refused = Run(args);
    EXPECT_EQ(refused.exitStatus, 1) << args[0];
    EXPECT_EQ(refused.err, refusal) << args[0];
  }
  EXPECT_EQ(WorkNames(), std::vector<std::string>{"set.ini"});
  const BatchResult later = Run({"--preview", "2", "--now=0100-06-01 12:00:00", settings});
  EXPECT_EQ(later.exitStatus, 0) << later.err;
}

}  // namespace
}  // namespace rowsmith
