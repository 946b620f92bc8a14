// FILE3 from the writer's side: which set-ups need it, the bytes it writes and
// reads back, and the set-ups it refuses.
#include <gtest/gtest.h>

#include "model/data_type.h"
#include "settings/settings_reader.h"
#include "settings/settings_writer.h"
#include "settings_samples.h"
#include "types/type_catalogue.h"

namespace rowsmith {
namespace {

using testing::Joined;
using testing::Params;

std::string Saved(const Setup& setup) {
  FormattedSettings formatted = FormatSettings(setup);
  EXPECT_FALSE(formatted.problem) << SaveRefusalMessage(*formatted.problem);
  return Joined(formatted.writes);
}

Setup Opened(const std::string& bytes) {
  std::optional<SettingsVariant> variant = VariantOfHeader(bytes);
  EXPECT_TRUE(variant);
  ParsedSettings parsed = ParseSettings(bytes, variant.value_or(SETTINGS_HEADERLESS));
  EXPECT_FALSE(parsed.problem) << ReadRefusalMessage(*parsed.problem);
  rowsmith::Setup setup;
  ApplyOpenedSettings(parsed.settings, setup);
  return setup;
}

TEST(File3, TheExampleSetUpIsWrittenAsItsFileAndReadBack) {
  const std::string file = testing::File3ExampleFile();
  // The 0x5C second bytes stand right before a bare "|" and a bare ";".
  ASSERT_NE(file.find("\x95\x5C|"), std::string::npos);
  ASSERT_NE(file.find("\x95\x5C;weights"), std::string::npos);
  EXPECT_EQ(Saved(testing::File3ExampleSetup()), file);
  EXPECT_EQ(Opened(file), testing::File3ExampleSetup());
}

TEST(File3, OpeningAndSavingGivesTheSameBytes) {
  rowsmith::Setup longest;
  longest.options.seed = UINT64_MAX;
  // The 47 prefecture names as choices, one escaped, each weighted.
  std::vector<std::string> prefectures(PrefectureNames().begin(), PrefectureNames().end());
  prefectures[12] += "|";
  std::string weights;
  for (size_t i = 0; i < prefectures.size(); ++i) weights += (i ? "|" : "") + std::to_string(i);
  longest.items.Add(testing::NewTypeItem(1, DT_CHOICE, "選択肢", {}));
  ItemDef choice = longest.items.At(0);
  choice.params = Params({{"choices", JoinListValue(prefectures)}, {"weights", weights}});
  longest.items.Clear();
  longest.items.Add(choice);

  for (const std::string& file : {testing::File3ExampleFile(), Saved(longest)}) {
    EXPECT_EQ(Saved(Opened(file)), file);
  }
  EXPECT_EQ(Opened(Saved(longest)), longest);
}

// The first item's parameters, the item keeping its place.
void SetFirstItemParams(Setup& setup, ParamList params) {
  ItemTable items;
  for (int32_t i = 0; i < setup.items.Count(); ++i) {
    ItemDef item = setup.items.At(i);
    if (i == 0) item.params = params;
    items.Add(item);
  }
  setup.items = items;
}

// Each of these alone makes the worked example a FILE3 set-up.
struct NewThing {
  const char* name;
  void (*add)(Setup&);
  void (*remove)(Setup&);
};

const NewThing kNewThings[] = {
    {"NewType",
     [](Setup& s) {
       s.itemCountText = "3";
       s.items.Add(testing::NewTypeItem(3, DT_INTEGER, "整数", {}));
     },
     [](Setup& s) {
       s.itemCountText = "2";
       s.items.RemoveAt(s.items.FindByItemNo(3));
     }},
    {"ParameterOfASeventeenType",
     [](Setup& s) {
       SetFirstItemParams(s, Params({{"blank", "50"}}));
     },
     [](Setup& s) { SetFirstItemParams(s, {}); }},
    {"Seed", [](Setup& s) { s.options.seed = 1; }, [](Setup& s) { s.options.seed = 0; }},
    {"Encoding", [](Setup& s) { s.options.encoding = Encoding::Utf8Bom; },
     [](Setup& s) { s.options.encoding = Encoding::Cp932; }},
    {"LineEnd", [](Setup& s) { s.options.lineEnd = LineEnd::Cr; },
     [](Setup& s) { s.options.lineEnd = LineEnd::CrLf; }},
    {"Header", [](Setup& s) { s.options.header = true; },
     [](Setup& s) { s.options.header = false; }},
    {"Quoting", [](Setup& s) { s.options.quoting = Quoting::Rfc4180; },
     [](Setup& s) { s.options.quoting = Quoting::AsIs; }},
    {"FixedMoment", [](Setup& s) { s.options.now = 1956528000; },
     [](Setup& s) { s.options.now.reset(); }},
};

TEST(File3, TheFixedMomentIsSavedAsItsDigitsAndReadBack) {
  struct Case {
    int64_t seconds;
    std::string_view line;
  };
  const Case cases[] = {
      {1955869200, "now=2031-12-24 09:00:00"},   {0, "now=1970-01-01 00:00:00"},
      {-1, "now=1969-12-31 23:59:59"},           {-62135596800, "now=0001-01-01 00:00:00"},
      {253402300799, "now=9999-12-31 23:59:59"}, {951782400, "now=2000-02-29 00:00:00"},
  };
  for (const Case& c : cases) {
    rowsmith::Setup setup = testing::WorkedExampleSetup();
    setup.options.now = c.seconds;
    const std::string file = Saved(setup);
    const std::string section = "[ROWSMITH_OPTIONS]\r\n" + std::string(c.line) + "\r\n";
    EXPECT_TRUE(file.ends_with(section)) << c.line;
    EXPECT_EQ(Opened(file), setup) << c.line;
    EXPECT_EQ(Saved(Opened(file)), file) << c.line;
  }
  // Beside the other options, in the order of the model's table.
  rowsmith::Setup setup = testing::WorkedExampleSetup();
  setup.options.seed = 7;
  setup.options.quoting = Quoting::Rfc4180;
  setup.options.now = 1955869200;
  EXPECT_TRUE(Saved(setup).ends_with(
      "[ROWSMITH_OPTIONS]\r\nseed=7\r\nquoting=rfc4180\r\nnow=2031-12-24 09:00:00\r\n"));
}

TEST(File3, EachNewThingAloneNeedsIt) {
  for (const NewThing& thing : kNewThings) {
    rowsmith::Setup setup = testing::WorkedExampleSetup();
    thing.add(setup);
    const std::string file = Saved(setup);
    EXPECT_EQ(VariantOfHeader(file), SETTINGS_FILE3) << thing.name;
    EXPECT_EQ(Opened(file), setup) << thing.name;
  }
}

TEST(File3, RemovingTheLastNewThingSavesFile2Again) {
  rowsmith::Setup setup = testing::WorkedExampleSetup();
  for (const NewThing& thing : kNewThings) thing.add(setup);
  for (const NewThing& thing : kNewThings) {
    EXPECT_EQ(VariantOfHeader(Saved(setup)), SETTINGS_FILE3) << "before removing " << thing.name;
    thing.remove(setup);
  }
  EXPECT_EQ(Saved(setup), testing::kWorkedExampleFile);
}

TEST(File3, AnItemWithoutATypeStaysInFile2WithItsCode) {
  rowsmith::Setup setup = testing::WorkedExampleSetup();
  setup.items.Add({3, 18, "old", "kept", 1, 2, 3, {}, true});
  const std::string file = Saved(setup);
  EXPECT_EQ(file, testing::kWorkedExampleFile +
                      testing::CrLfLines({"3", "18", "old", "kept", "1", "2", "3"}));
  EXPECT_EQ(Opened(file), setup);
}

TEST(File3, WritesNoTextForTheNewTypesAndTheSeventeensTextAsItIs) {
  rowsmith::Setup setup;
  setup.items.Add({1, DT_DECIMAL, "x", "dropped", 4, 5, 6});
  setup.items.Add({2, DT_STRING, "y", "kept", 0, 0, 0, Params({{"name", "s"}})});
  EXPECT_EQ(Saved(setup),
            std::string(kFile3Header) +
                testing::CrLfLines({"1", "1", "",  "1",  "1", "19",   "x", "",  "4", "5",
                                    "6", "",  "2", "11", "y", "kept", "0", "0", "0", "name=s"}));
}

TEST(File3, WritesParametersNormalized) {
  rowsmith::Setup setup;
  setup.items.Add({1, DT_INTEGER, "i", "", 0, 0, 0,
                   Params({{"name", "n"}, {"unique", "0"}, {"max", "9"}, {"min", "1"}})});
  EXPECT_TRUE(Saved(setup).ends_with("\r\n0\r\nmax=9;name=n\r\n")) << Saved(setup);
}

struct RefusedSetUp {
  const char* name;
  void (*spoil)(Setup&);
  std::string message;
};

class File3Refuses : public ::testing::TestWithParam<RefusedSetUp> {};

TEST_P(File3Refuses, WritesNothingAndSaysWhy) {
  rowsmith::Setup setup = testing::File3ExampleSetup();
  setup.itemCountText = "9";  // room for the item a case adds
  GetParam().spoil(setup);
  FormattedSettings formatted = FormatSettings(setup);
  ASSERT_TRUE(formatted.problem);
  EXPECT_TRUE(formatted.writes.empty());
  EXPECT_EQ(SaveRefusalMessage(*formatted.problem), GetParam().message);
}

const std::string kRefused = "設定内容を保存できません。\n\n";

ItemDef WithParams(int32_t itemNo, int32_t typeNo, std::vector<ItemParam> params) {
  return {itemNo, typeNo, "t", "", 0, 0, 0, ParamList(std::move(params))};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, File3Refuses,
    ::testing::Values(
        RefusedSetUp{"ItemWithoutATypeFromAnOlderFile",
                     [](Setup& s) {
                       s.items.Add({8, 18, "x", "", 0, 0, 0, {}, true});
                     },
                     kRefused +
                         "項目番号8（種類コード18）は旧バージョンの設定ファイルから読んだ項目で、"
                         "今の種類にはありません。新しい種類・項目の詳細・出力オプションを使う設定"
                         "と一緒に保存すると別の種類になってしまうため、この項目を削除するか、種類"
                         "を設定し直して下さい。"},
        RefusedSetUp{"ItemWithoutATypeInTextItemsMode",
                     [](Setup& s) {
                       s.genType = 7;
                       s.items.Add({9, -1, "x", "", 0, 0, 0, {}, true});
                     },
                     kRefused +
                         "アイテム番号9（種類コード-1）は旧バージョンの設定ファイルから読んだ項目"
                         "で、今の種類にはありません。新しい種類・項目の詳細・出力オプションを使う"
                         "設定と一緒に保存すると別の種類になってしまうため、この項目を削除するか、"
                         "種類を設定し直して下さい。"},
        RefusedSetUp{"CodeTheCatalogueLacks",
                     [](Setup& s) { s.items.Add(WithParams(8, FirstCodeWithoutType(), {})); },
                     kRefused + "項目番号8の種類コード" + std::to_string(FirstCodeWithoutType()) +
                         "はこのバージョンにはありません。"},
        RefusedSetUp{"UnknownKey",
                     [](Setup& s) {
                       s.items.Add(WithParams(8, DT_SERIAL, {{"min", "1"}}));
                     },
                     kRefused + "項目番号8（連番）の「min」：この種類では使えないキーです。"},
        RefusedSetUp{"MinAboveMax",
                     [](Setup& s) {
                       s.items.Add(WithParams(8, DT_INTEGER, {{"min", "5"}, {"max", "4"}}));
                     },
                     kRefused + "項目番号8（整数）の「min」：「max」より大きくなっています。"},
        RefusedSetUp{"ParameterLineOver8190Bytes",
                     [](Setup& s) {
                       s.items.Add(WithParams(8, DT_CHOICE, {{"choices", std::string(8183, 'c')}}));
                     },
                     kRefused + "項目番号8の詳細が長すぎます（8190バイトまで）。"},
        RefusedSetUp{"ParameterNotCodePage932",
                     [](Setup& s) {
                       s.items.Add(WithParams(8, DT_CHOICE, {{"choices", "\x81"}}));
                     },
                     kRefused + "項目番号8の詳細にShift_JIS（コードページ932）で表せない文字があり"
                                "ます。"},
        RefusedSetUp{"NulInAParameter",
                     [](Setup& s) {
                       s.items.Add(WithParams(8, DT_SERIAL, {{"name", std::string("a\0b", 3)}}));
                     },
                     kRefused + "項目番号8の詳細にNULバイトがあります。"},
        // The numbers FILE3 would refuse to read back: what the boxes hold when
        // pasted, and what an older file opened leniently brought in.
        RefusedSetUp{"RecordCountWithCommas", [](Setup& s) { s.recordCountText = "100,000"; },
                     kRefused + "レコード数「100,000」は数字だけで入力して下さい。"},
        RefusedSetUp{"ItemCountWithAnExponent",
                     [](Setup& s) {
                       s.genType = 7;
                       s.itemCountText = "1e1";
                     },
                     kRefused + "アイテム数「1e1」は数字だけで入力して下さい。"},
        RefusedSetUp{"ItemNumberZero", [](Setup& s) { s.items.Add(WithParams(0, DT_INTEGER, {})); },
                     kRefused + "項目番号0は1以上の番号にして下さい。"},
        RefusedSetUp{"ItemNumberTwice",
                     [](Setup& s) { s.items.Add(WithParams(3, DT_INTEGER, {})); },
                     kRefused + "項目番号3の項目が2つあります。どちらかを削除して下さい。"},
        RefusedSetUp{"ItemPastTheItemCount",
                     [](Setup& s) {
                       s.itemCountText = "7";
                       s.items.Add(WithParams(8, DT_INTEGER, {}));
                     },
                     kRefused +
                         "項目番号8が項目数（7）を超えています。この項目を削除するか、項目数を"
                         "増やして下さい。"},
        RefusedSetUp{"TypeNameOfANewType",
                     [](Setup& s) {
                       s.items.Add({8, DT_CHOICE, std::string(128, 'n'), "", 0, 0, 0,
                                    Params({{"choices", "a"}})});
                     },
                     kRefused + "項目番号8の種類名が長すぎます（127バイトまで）。"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A mode that writes no items keeps any item numbers, and a column without an
// item keeps its default cell: both save and read back.
TEST(File3, SavesItemsPastTheCountOnlyWhereTheModeWritesNone) {
  rowsmith::Setup setup = testing::File3ExampleSetup();
  setup.itemCountText = "3";
  for (int genType : {1, 4, 5, 6}) {
    setup.genType = genType;
    EXPECT_EQ(Opened(Saved(setup)), setup) << genType;
  }
  setup.genType = 2;
  EXPECT_TRUE(FormatSettings(setup).problem);
  setup.itemCountText = "100";
  EXPECT_EQ(Opened(Saved(setup)), setup);
}

TEST(File3, TheLongestParameterLineIsWrittenAndReadBack) {
  rowsmith::Setup setup;
  setup.items.Add(WithParams(1, DT_CHOICE, {{"choices", std::string(8182, 'c')}}));
  const std::string file = Saved(setup);
  EXPECT_NE(file.find("choices=" + std::string(8182, 'c') + "\r\n"), std::string::npos);
  EXPECT_EQ(Opened(file), setup);
}

}  // namespace
}  // namespace rowsmith
