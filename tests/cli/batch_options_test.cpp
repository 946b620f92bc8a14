// rowsmith-batch with the new types and the output options: the flags in place
// of the settings file's, --layout, --list-types, and parts of a run with a
// prologue.
#include <gtest/gtest.h>

#include "batch_fixture.h"
#include "model/data_type.h"
#include "model/messages.h"
#include "platform/cp932.h"
#include "types/param_check.h"
#include "types/type_catalogue.h"

namespace rowsmith {
namespace {

using testing::BatchFixture;
using testing::BatchResult;
using testing::ReadFileBytes;
using testing::SetupOf;

using BatchOptionsTest = BatchFixture;

// Reads the UTF-8 parameter line, after conversion to code page 932, through the same check the
// settings use. A refused line fails the test. The type name comes from the catalogue.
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

// Four records of one choice item with three choices, in the bare CSV mode.
rowsmith::Setup ChoiceSetup(const std::string& out) {
  rowsmith::Setup setup = SetupOf("4", "1", out, GEN_CSV_BARE);
  setup.items.Add(ItemWith(1, DT_CHOICE, "choices=表|ソ|十"));
  return setup;
}

// The settings hold seed 3 and LF line ends, so the first run gives four lines with no CR at all.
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
  // The flags override encoding, line end, header and quoting together.
  const BatchResult shaped = Run({"-q", "--encoding", "utf-8-bom", "--line-end=crlf", "--header",
                                  "--quoting", "rfc4180", "-o", "-", settings});
  ASSERT_EQ(shaped.exitStatus, 0) << shaped.err;
  const std::string utf8 = Cp932ToUtf8(fromFile.out).value();
  // The expected bytes are the first run's values converted to UTF-8, with a BOM and header line
  // in front and each LF turned into CR LF. A match shows that the flags changed only the shape of
  // the output, not the values drawn.
  std::string expected = "\xEF\xBB\xBF選択肢\r\n";
  for (char c : utf8) expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(shaped.out, expected);
}

// The settings carry a fixed moment, written as a now= line. A run and a raw preview both print
// it, and --now replaces it. The age range 0 to 0 always gives 0.
TEST_F(BatchOptionsTest, NowReplacesTheSettingsFilesFixedMoment) {
  rowsmith::Setup setup = SetupOf("2", "2", "x", GEN_CSV_BARE);
  setup.items.Add(ItemWith(1, DT_DATETIME1, ""));
  setup.items.Add(ItemWith(2, DT_AGE, "min_age=0;max_age=0"));
  setup.options.now = 1955869200;  // 2031-12-24 09:00:00
  const std::string settings = SettingsFileOf(setup);
  ASSERT_NE(ReadFileBytes(settings).find("now=2031-12-24 09:00:00\r\n"), std::string::npos);
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-q", "-o", "-", settings},
        std::vector<std::string>{"--preview=2", "--raw", settings}}) {
    const BatchResult fromFile = Run(args);
    EXPECT_EQ(fromFile.exitStatus, 0) << fromFile.err;
    EXPECT_EQ(fromFile.out, "2031/12/24 09:00:00,0\r\n2031/12/24 09:00:00,0\r\n");
    std::vector<std::string> replaced = args;
    replaced.insert(replaced.begin(), {"--now", "2001-02-03 04:05:06"});
    const BatchResult fromFlag = Run(replaced);
    EXPECT_EQ(fromFlag.exitStatus, 0) << fromFlag.err;
    EXPECT_EQ(fromFlag.out, "2001/02/03 04:05:06,0\r\n2001/02/03 04:05:06,0\r\n");
  }
}

// The text layout counts from 1, both ends included. Item 1 of width 5 covers bytes 1 to 5, item 2
// of width 8 covers 6 to 13, and item 4 has no width, so it starts at 14 with no last byte. Item 3
// has no definition and no row.
TEST_F(BatchOptionsTest, LayoutPrintsEachItemsPositionsInEveryForm) {
  rowsmith::Setup setup = SetupOf("1", "4", "x", GEN_TEXT_ITEMS);
  setup.items.Add(ItemWith(1, DT_INTEGER, "max=99;width=5;name=金額"));
  setup.items.Add(ItemWith(2, DT_PREFECTURE, "width=8;name=a,\"b"));
  setup.items.Add(ItemWith(4, DT_RANDOM_STRING, "max=3"));
  const std::string settings = SettingsFileOf(setup);
  const BatchResult text = Run({"--layout", settings});
  EXPECT_EQ(text.exitStatus, 0) << text.err;
  EXPECT_EQ(text.out,
            "  ITEM   FIRST    LAST  LENGTH  TYPE            NAME\n"
            "     1       1       5       5  整数            金額\n"
            "     2       6      13       8  都道府県        a,\"b\n"
            "     4      14       -       -  ランダム文字列  ランダム文字列\n"
            "Bytes are counted from 1, as the preview's ruler counts them: FIRST and LAST are an "
            "item's first and last byte, both included (its offset from 0 is FIRST - 1).\n"
            "Lines vary in length: items without a width take as many bytes as their value "
            "('-').\n");
  EXPECT_EQ(Run({"--layout=text", settings}).out, text.out);

  // The CSV form adds start_0 and end_0, an offset from 0 with the end excluded, so end_0 equals
  // LAST. Empty cells stand where the text form shows '-', and a name holding a quote and comma is
  // quoted with the quote doubled.
  const BatchResult csv = Run({"--layout=csv", settings});
  EXPECT_EQ(csv.exitStatus, 0) << csv.err;
  EXPECT_EQ(csv.out,
            "item,name,type,start_0,end_0,start_1,end_1,length\n"
            "1,金額,整数,0,5,1,5,5\n"
            "2,\"a,\"\"b\",都道府県,5,13,6,13,8\n"
            "4,ランダム文字列,ランダム文字列,13,,14,,\n");

  const BatchResult json = Run({"--layout=json", settings});
  EXPECT_EQ(json.exitStatus, 0) << json.err;
  EXPECT_EQ(json.out,
            "{\n"
            "  \"encoding\": \"cp932\",\n"
            "  \"line_end\": \"crlf\",\n"
            "  \"line_bytes\": null,\n"
            "  \"fields\": [\n"
            "    {\"item\": 1, \"name\": \"金額\", \"type\": \"整数\", \"start_0\": 0, "
            "\"end_0\": 5, \"start_1\": 1, \"end_1\": 5, \"length\": 5},\n"
            "    {\"item\": 2, \"name\": \"a,\\\"b\", \"type\": \"都道府県\", \"start_0\": 5, "
            "\"end_0\": 13, \"start_1\": 6, \"end_1\": 13, \"length\": 8},\n"
            "    {\"item\": 4, \"name\": \"ランダム文字列\", \"type\": \"ランダム文字列\", "
            "\"start_0\": 13, \"end_0\": null, \"start_1\": 14, \"end_1\": null, \"length\": "
            "null}\n"
            "  ]\n"
            "}\n");
  EXPECT_EQ(WorkNames(), std::vector<std::string>{"set.ini"});  // no file written

  // Every item with a width: a fixed line.
  rowsmith::Setup fixed = SetupOf("1", "2", "x", GEN_TEXT_ITEMS);
  fixed.items.Add(ItemWith(1, DT_INTEGER, "max=99;width=5"));
  fixed.items.Add(ItemWith(2, DT_PREFECTURE, "width=8"));
  const BatchResult fixedText = Run({"--layout", SettingsFileOf(fixed)});
  EXPECT_TRUE(fixedText.out.ends_with("\nEvery line is 13 bytes before its line end.\n"))
      << fixedText.out;
  EXPECT_NE(Run({"--layout=json", SettingsFileOf(fixed)}).out.find("\"line_bytes\": 13,"),
            std::string::npos);

  // A CSV-mode set-up is refused by --layout with exit 1.
  rowsmith::Setup csvSetup = ChoiceSetup("x");
  const BatchResult refused = Run({"--layout", SettingsFileOf(csvSetup)});
  EXPECT_EQ(refused.exitStatus, 1);
  EXPECT_NE(refused.err.find("テキスト形式のオプション指定"), std::string::npos) << refused.err;
}

// Parts 1 and 2 of 2, joined, must equal the whole file, so the BOM and the header appear only at
// the start of part 1.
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

// A quote or comma that quoting as-is writes bare is said on stderr, as the
// window says it beside the set-up: before a run (under --quiet too, as the
// file will not read back) and with a preview; not once quoting is RFC 4180's,
// and not for a run that is refused anyway.
TEST_F(BatchOptionsTest, WarnsOfTextsACsvWithQuotingAsIsCannotHold) {
  // Item 1 has a quote in its value, item 2 a comma in a choice, item 3 a comma in its column name
  // and item 4 a comma in its value. Item 4 is the "1 more" after the three named items, and item
  // 5 is clean. Under -q the output is three lines: the header and two records.
  rowsmith::Setup setup = SetupOf("2", "5", "out", GEN_CSV_BARE);
  setup.options.header = true;
  ItemDef quoted = ItemWith(1, DT_STRING, "");
  quoted.szText = "a\"b";
  setup.items.Add(quoted);
  setup.items.Add(ItemWith(2, DT_CHOICE, "choices=x,y"));
  setup.items.Add(ItemWith(3, DT_INTEGER, "name=n,m"));
  ItemDef comma = ItemWith(4, DT_STRING, "");
  comma.szText = "c,d";
  setup.items.Add(comma);
  setup.items.Add(ItemWith(5, DT_INTEGER, ""));
  const std::string settings = SettingsFileOf(setup);
  const std::string warning = testing::Said(
      "warning: item 1 has '\"' in its value, item 2 has ',' in its value, item 3 has ',' in its "
      "column name (and 1 more), so the file will not read back as CSV; write it with "
      "--quoting=rfc4180 (or quoting=rfc4180 in the settings file's options)");

  const BatchResult quiet = Run({"-q", "-o", "-", settings});
  EXPECT_EQ(quiet.exitStatus, 0);
  EXPECT_EQ(quiet.err, warning);
  EXPECT_EQ(std::count(quiet.out.begin(), quiet.out.end(), '\n'), 3);

  const BatchResult toFile = Run({"-o", InWork("out.csv"), settings});
  EXPECT_EQ(toFile.exitStatus, 0);
  EXPECT_TRUE(toFile.err.starts_with(warning)) << toFile.err;

  const BatchResult preview = Run({"--preview", "1", settings});
  EXPECT_EQ(preview.exitStatus, 0);
  EXPECT_EQ(preview.err, warning);

  const BatchResult rfc4180 = Run({"-q", "--quoting=rfc4180", "-o", "-", settings});
  EXPECT_EQ(rfc4180.exitStatus, 0);
  EXPECT_EQ(rfc4180.err, "");

  // A record count of 0 gives only the refusal, with no warning before it.
  setup.recordCountText = "0";
  const BatchResult refused = Run({"-q", "-o", "-", SettingsFileOf(setup)});
  EXPECT_EQ(refused.exitStatus, 1);
  EXPECT_EQ(refused.err, testing::Said(msg::kRecordCountBelowOne));
}

TEST_F(BatchOptionsTest, ListTypesNamesEveryTypeOfTheCatalogue) {
  const BatchResult listed = Run({"--list-types"});
  EXPECT_EQ(listed.exitStatus, 0);
  // Each catalogue entry must begin a line with its code, two spaces and its name. The leading
  // '\n' requires it to follow an earlier line.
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
  // Birth dates use default parameters. At 0050-06-01, max_age would put a birth before year 1, so
  // the run, the preview and --layout each exit 1 with the same message and write nothing. At
  // 0100-06-01 the preview goes through.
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
