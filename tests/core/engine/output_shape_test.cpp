// Files in the shape the receiving system reads: encodings, line ends, the
// header line, quoting as RFC 4180 has it, fixed widths, and the refusals of
// what a shape cannot hold. Defaults keep the bytes the other tests pin.
#include <gtest/gtest.h>

#include "engine/record_preview.h"
#include "engine/run_checks.h"
#include "engine_test_util.h"
#include "model/data_type.h"
#include "platform/cp932.h"

namespace rowsmith {
namespace {

using testing::Item;
using testing::ItemWith;
using testing::Table;

constexpr size_t kBlock = BlockBuffer::kBlockBytes;

// A whole file as a run writes it, prologue included.
std::string FileOf(int genType, int64_t records, int64_t columns, const ItemTable& items,
                   const OutputOptions& options) {
  // Builds the setup as the window would, with its counts as text.
  rowsmith::Setup setup;
  setup.genType = genType;
  setup.recordCountText = std::to_string(records);
  setup.itemCountText = std::to_string(columns);
  setup.items = items;
  setup.options = options;
  FixedClock clock(testing::kMarch5th2024);
  // A preview limited to the record count holds the whole file, prologue included. A refusal only
  // fails the check, and the bytes are returned anyway.
  const RecordPreview preview = PreviewRecords(setup, records, clock);
  EXPECT_EQ(preview.refusal, "");
  return preview.bytes;
}

// An item with the type name the editor gives it, which a header shows.
ItemDef Named(ItemDef item) {
  // Takes a copy and sets the type name a header shows, such as 都道府県 for DT_PREFECTURE or 文字列 for
  // DT_STRING.
  item.szTypeName = std::string(StoredTypeName(item.nTypeNo));
  return item;
}

OutputOptions With(void (*change)(OutputOptions&)) {
  // Applies a captureless lambda to default options, so a test builds its options in one
  // expression.
  OutputOptions options;
  change(options);
  return options;
}

TEST(LineEnds, EndEveryKindOfRecord) {
  const ItemTable items = Table({Item(1, DT_HIRAGANA)});
  struct Case {
    LineEnd lineEnd;
    std::string_view bytes;
  };
  for (const Case& c : {Case{LineEnd::CrLf, "\r\n"}, Case{LineEnd::Lf, "\n"},
                        Case{LineEnd::Cr, "\r"}, Case{LineEnd::None, ""}}) {
    OutputOptions options;
    options.lineEnd = c.lineEnd;
    const std::string end(c.bytes);
    // A column without an item holds its record number in eight digits, a dot, and its column in
    // four: record 2, column 1 gives "00000002.0001".
    EXPECT_EQ(FileOf(GEN_CSV_EASY, 2, 1, {}, options),
              "\"00000001.0001\"" + end + "\"00000002.0001\"" + end);
    // Zero text writes one 0 per column, here three.
    EXPECT_EQ(FileOf(GEN_TEXT_ZERO, 2, 3, {}, options), "000" + end + "000" + end);
    EXPECT_EQ(FileOf(GEN_TEXT_RANDOM, 1, 5, {}, options), "P1kAl" + end);
    // Default options encode CP932, so the expected hiragana go through Cp932Literal.
    EXPECT_EQ(FileOf(GEN_TEXT_ITEMS, 1, 1, items, options), Cp932Literal("あいうえお") + end);
    // Long constant lines are written in pieces: the line end still ends them.
    const std::string longLine = testing::WriteToString(GEN_TEXT_SPACE, 2, 5000, {}, 64, options);
    EXPECT_EQ(longLine, std::string(5000, ' ') + end + std::string(5000, ' ') + end);
  }
}

TEST(Encodings, ConvertTheSeventeenTypesTextsOnce) {
  // In CP932, 表 and ソ end in the byte 0x5C, and ① and 髙 are vendor additions. The string item
  // therefore tests conversion beyond plain JIS: it is stored as CP932 and must be converted once
  // to the target.
  const ItemTable items =
      Table({Item(1, DT_KATAKANA), Item(2, DT_STRING, 0, 0, 0, Cp932Literal("表ソ①髙")),
             Item(3, DT_PREFECTURE), Item(4, DT_HALF_KANA)});
  const std::string utf8 = "\"アイウエオ\",\"表ソ①髙\",\"北海道\",\"ｱｲｳｴｵ\"\r\n";
  struct Case {
    Encoding encoding;
    std::string bytes;
  };
  // Each expectation comes from one UTF-8 line, either with the mark added or converted by
  // FromUtf8 or Cp932Literal.
  for (const Case& c : {Case{Encoding::Utf8, utf8}, Case{Encoding::Utf8Bom, "\xEF\xBB\xBF" + utf8},
                        Case{Encoding::EucJpMs, *FromUtf8(utf8, Encoding::EucJpMs)},
                        Case{Encoding::Cp932, Cp932Literal(utf8)}}) {
    OutputOptions options;
    options.encoding = c.encoding;
    EXPECT_EQ(FileOf(GEN_CSV_QUOTED, 1, 4, items, options), c.bytes);
  }
}

TEST(HeaderLine, NamesEveryColumnAsTheRecordsQuoteThem) {
  // Item 2 takes its header text from its name parameter and item 3 from its type name. Columns 1
  // and 4 have no item and show their numbers.
  ItemDef named = ItemWith(2, DT_INTEGER, Cp932Literal("name=金額;min=7;max=7"));
  const ItemTable items = Table({named, Named(Item(3, DT_PREFECTURE))});
  const OutputOptions header = With([](OutputOptions& o) { o.header = true; });
  // Quoted CSV quotes the header cells like the values. The file is CP932 and is compared as
  // UTF-8.
  EXPECT_EQ(Cp932ToUtf8(FileOf(GEN_CSV_QUOTED, 1, 4, items, header)),
            "\"1\",\"金額\",\"都道府県\",\"4\"\r\n"
            "\"00000001.0001\",\"7\",\"北海道\",\"00000001.0004\"\r\n");
  EXPECT_EQ(Cp932ToUtf8(FileOf(GEN_CSV_BARE, 1, 2, items, header)),
            "1,金額\r\n00000001.0001,7\r\n");
  // Easy CSV heads each column with its number even where the item has a name.
  EXPECT_EQ(FileOf(GEN_CSV_EASY, 1, 2, items, header),
            "\"1\",\"2\"\r\n\"00000001.0001\",\"00000001.0002\"\r\n");
  // Text has no header line.
  EXPECT_EQ(FileOf(GEN_TEXT_ZERO, 1, 2, {}, header), "00\r\n");
}

TEST(Quoting, Rfc4180DoublesQuotesAndQuotesBareValuesThatNeedIt) {
  // The string value holds a comma and a quote, and the choice item's name "a,b" holds a comma, so
  // both need quoting under RFC 4180.
  const ItemTable items = Table({Named(Item(1, DT_STRING, 0, 0, 0, Cp932Literal("テスト,a\"b"))),
                                 Named(Item(2, DT_STRING, 0, 0, 0, "plain")),
                                 ItemWith(3, DT_CHOICE, "choices=x\"y;name=a,b")});
  OutputOptions rfc = With([](OutputOptions& o) {
    o.quoting = Quoting::Rfc4180;
    o.header = true;
  });
  // Quoted CSV doubles the inner quote. Bare CSV quotes only cells holding a comma or quote,
  // leaving 文字列 and plain bare.
  EXPECT_EQ(Cp932ToUtf8(FileOf(GEN_CSV_QUOTED, 1, 3, items, rfc)),
            "\"文字列\",\"文字列\",\"a,b\"\r\n\"テスト,a\"\"b\",\"plain\",\"x\"\"y\"\r\n");
  EXPECT_EQ(Cp932ToUtf8(FileOf(GEN_CSV_BARE, 1, 3, items, rfc)),
            "文字列,文字列,\"a,b\"\r\n\"テスト,a\"\"b\",plain,\"x\"\"y\"\r\n");
  // As they are, today's bytes.
  EXPECT_EQ(Cp932ToUtf8(FileOf(GEN_CSV_QUOTED, 1, 2, items, {})), "\"テスト,a\"b\",\"plain\"\r\n");
}

// The cells of a CSV file whose values hold no comma, line by line.
std::vector<std::vector<std::string>> CellsOf(const std::string& file) {
  // Keeps each cell's quotes, so a quoted blank stays two quote characters. Every line, the last
  // too, must end in CR LF.
  std::vector<std::vector<std::string>> lines;
  for (size_t at = 0; at < file.size();) {
    const size_t end = file.find("\r\n", at);
    std::vector<std::string>& cells = lines.emplace_back();
    for (size_t cell = at;;) {
      const size_t comma = std::min(file.find(',', cell), end);
      cells.push_back(file.substr(cell, comma - cell));
      if (comma == end) break;
      cell = comma + 1;
    }
    at = end + 2;
  }
  return lines;
}

// blank_as=null leaves the quotes out of a blank, and nothing else changes: a
// line of items alone, one with default cells between them, one longer than a
// piece of the block and a value longer than that, at the first and the last column.
TEST(Blanks, AsNullLeaveOutTheQuotesOfTheBlanksAlone) {
  const std::string longChoice(5000, 'x');
  struct Case {
    const char* name;
    int64_t columns;
    std::string lastChoices;
  };
  // Items sit at columns 1, 2, 3 and the last. With six columns, 4 and 5 are default cells between
  // them. The third case puts a 5000-byte choice in the last column.
  const Case cases[] = {{"items alone", 4, "a|b"},
                        {"default cells", 6, "a|b"},
                        {"a long value", 4, "a|" + longChoice}};
  for (const Case& c : cases) {
    for (Quoting quoting : {Quoting::AsIs, Quoting::Rfc4180}) {
      auto itemsAs = [&](std::string_view blankAs) {
        const std::string nullable = "blank=40;blank_as=" + std::string(blankAs);
        ItemDef serial = Item(1, DT_SERIAL, 8, 1, 1);
        // Takes only the parameters parsed from the blank text, keeping the serial item's other
        // settings.
        serial.params = ItemWith(1, DT_SERIAL, nullable).params;
        return Table({serial, ItemWith(2, DT_INTEGER, "min=-5;max=5;" + nullable),
                      ItemWith(3, DT_PREFECTURE, "blank=40"),
                      ItemWith(static_cast<int32_t>(c.columns), DT_CHOICE,
                               "choices=" + c.lastChoices + ";" + nullable)});
      };
      OutputOptions options;
      options.quoting = quoting;
      // Both files have 300 records and differ only in blank_as, so they are compared cell by
      // cell.
      const std::string empty = FileOf(GEN_CSV_QUOTED, 300, c.columns, itemsAs("empty"), options);
      const std::string null = FileOf(GEN_CSV_QUOTED, 300, c.columns, itemsAs("null"), options);
      const auto emptyLines = CellsOf(empty);
      const auto nullLines = CellsOf(null);
      ASSERT_EQ(emptyLines.size(), 300u) << c.name;
      ASSERT_EQ(nullLines.size(), 300u) << c.name;
      std::vector<int> nulls(static_cast<size_t>(c.columns), 0);
      for (size_t line = 0; line < emptyLines.size(); ++line) {
        ASSERT_EQ(nullLines[line].size(), static_cast<size_t>(c.columns)) << c.name;
        for (size_t cell = 0; cell < nullLines[line].size(); ++cell) {
          const std::string& was = emptyLines[line][cell];
          // The prefecture in column 3 is blank without blank_as, so its "" must stay. Any other
          // "" must lose its quotes, and every other cell must keep its bytes.
          const bool nullable = cell != 2 && was == "\"\"";
          EXPECT_EQ(nullLines[line][cell], nullable ? "" : was) << c.name << " " << line;
          nulls[cell] += nullable;
        }
      }
      // The blanks are the same records either way, about 40 % of them.
      for (size_t column : {size_t{0}, size_t{1}, static_cast<size_t>(c.columns - 1)}) {
        EXPECT_GT(nulls[column], 80) << c.name << " column " << column + 1;
        EXPECT_LT(nulls[column], 160) << c.name << " column " << column + 1;
      }
      // Without quotes a blank is an empty field anyway; in text it is spaces.
      EXPECT_EQ(FileOf(GEN_CSV_BARE, 300, c.columns, itemsAs("null"), options),
                FileOf(GEN_CSV_BARE, 300, c.columns, itemsAs("empty"), options));
    }
  }
  // In fixed-width text a blank fills its width with spaces under either setting: four spaces
  // before CR LF.
  const auto fixed = [](std::string_view blankAs) {
    return Table(
        {ItemWith(1, DT_INTEGER, "max=99;width=4;blank=50;blank_as=" + std::string(blankAs))});
  };
  EXPECT_EQ(FileOf(GEN_TEXT_ITEMS, 100, 1, fixed("null"), {}),
            FileOf(GEN_TEXT_ITEMS, 100, 1, fixed("empty"), {}));
  EXPECT_NE(FileOf(GEN_TEXT_ITEMS, 100, 1, fixed("null"), {}).find("    \r\n"), std::string::npos);
}

TEST(FixedWidth, PadsAndCutsEveryValueToItsWidth) {
  struct Case {
    ItemDef item;
    Encoding encoding;
    std::string utf8;  // the value of record 1
  };
  // Record 1 of this serial item has the value 5.
  ItemDef serial = Item(1, DT_SERIAL, 3, 5, 1);
  serial.params = ItemWith(1, DT_SERIAL, "width=6").params;
  ItemDef serialLeft = Item(1, DT_SERIAL, 3, 5, 1);
  serialLeft.params = ItemWith(1, DT_SERIAL, "width=4;align=left;pad=space").params;
  // Numbers are right-aligned and zero-padded with the sign ahead of the zeros. Text is
  // left-aligned and space-padded. The align and pad parameters override both.
  const std::vector<Case> cases = {
      {serial, Encoding::Cp932, "000005"},
      {serialLeft, Encoding::Cp932, "5   "},
      {ItemWith(1, DT_INTEGER, "min=-42;max=-42;width=6"), Encoding::Cp932, "-00042"},
      {ItemWith(1, DT_INTEGER, "min=-42;max=-42;width=6;pad=space"), Encoding::Cp932, "   -42"},
      {ItemWith(1, DT_DECIMAL, "min=1.5;max=1.5;scale=1;width=5"), Encoding::Cp932, "001.5"},
      {ItemWith(1, DT_PREFECTURE, "width=10"), Encoding::Cp932, "北海道    "},
      {ItemWith(1, DT_PREFECTURE, "width=10;align=right"), Encoding::Cp932, "    北海道"},
      // A double-byte character that would be split becomes spaces.
      {ItemWith(1, DT_PREFECTURE, "width=5"), Encoding::Cp932, "北海 "},
      {ItemWith(1, DT_PREFECTURE, "width=5"), Encoding::Utf8, "北  "},
      {ItemWith(1, DT_PREFECTURE, "width=5"), Encoding::EucJpMs, "北海 "},
      {ItemWith(1, DT_HALF_KANA, "width=3"), Encoding::Utf8, "ｱ"},
      // A blank is spaces, whatever the padding.
      {ItemWith(1, DT_INTEGER, "max=99;blank=100;width=4"), Encoding::Cp932, "    "},
  };
  // Width 5 in CP932 or EUC-JP holds 北海 in four bytes plus a space, since 道 would need six. In
  // UTF-8, 北 takes three bytes and 海 would need six, so two spaces follow. ｱ is three bytes in
  // UTF-8 and fills width 3.
  for (const Case& c : cases) {
    OutputOptions options;
    options.encoding = c.encoding;
    // Without a line end the file is just the one value.
    options.lineEnd = LineEnd::None;
    const std::string bytes = FileOf(GEN_TEXT_ITEMS, 1, 1, Table({c.item}), options);
    // An expected text that cannot be encoded becomes "?" and fails the comparison.
    EXPECT_EQ(bytes, FromUtf8(c.utf8, c.encoding).value_or("?")) << c.utf8;
  }
}

TEST(FixedWidth, EveryLineHasTheSumOfTheWidths) {
  // Widths 7, 3 and 4 add up to 14, the byte length every line must have in every encoding,
  // whatever characters or blanks the values draw.
  const ItemTable items =
      Table({ItemWith(1, DT_RANDOM_STRING, "chars=kanji|alnum;min=1;max=9;width=7"),
             ItemWith(2, DT_CHOICE, Cp932Literal("choices=表|ソソソソ|x;width=3")),
             ItemWith(3, DT_INTEGER, "min=-99;max=999;width=4;blank=20"), Item(5, DT_KATAKANA)});
  for (Encoding encoding : {Encoding::Cp932, Encoding::Utf8, Encoding::EucJpMs}) {
    OutputOptions options;
    options.encoding = encoding;
    options.lineEnd = LineEnd::Lf;
    const std::string file = FileOf(GEN_TEXT_ITEMS, 300, 4, items, options);
    size_t lines = 0;
    // Counts lines by LF, checking each for 14 bytes.
    for (size_t at = 0; at < file.size(); ++lines) {
      const size_t end = file.find('\n', at);
      EXPECT_EQ(end - at, 14u) << file.substr(at, end - at);
      at = end + 1;
    }
    EXPECT_EQ(lines, 300u);
  }
}

TEST(RunChecks, RefuseWhatTheShapeCannotHoldNamingTheItem) {
  struct Case {
    int genType;
    ItemDef item;
    Encoding encoding;
    const char* refusal;
  };
  ItemDef wideSerial = Item(4, DT_SERIAL_FIXED, 9, 1, 1);
  wideSerial.params = ItemWith(4, DT_SERIAL_FIXED, "width=8").params;
  // -1000 takes five bytes and cannot fit width 4, while -999 takes four and passes with no
  // refusal. Width itself is refused in CSV modes.
  const std::vector<Case> cases = {
      {GEN_CSV_QUOTED, ItemWith(2, DT_INTEGER, "width=5"), Encoding::Cp932,
       "項目番号2（整数）の「width」：CSV形式では使えません（テキスト形式のオプション指定で使えます"
       "）。"},
      {GEN_TEXT_ITEMS, ItemWith(2, DT_INTEGER, "min=-1000;max=5;width=4"), Encoding::Cp932,
       "項目番号2（整数）の「width」：値が最大5バイトになり、幅4バイトに収まりません。"},
      {GEN_TEXT_ITEMS, wideSerial, Encoding::Cp932,
       "項目番号4（連番(固定長)）の「width」：値が最大9バイトになり、幅8バイトに収まりません。"},
      {GEN_TEXT_ITEMS, ItemWith(2, DT_INTEGER, "min=-999;max=5;width=4"), Encoding::Cp932, ""},
  };
  for (const Case& c : cases) {
    rowsmith::Setup setup;
    setup.genType = c.genType;
    setup.recordCountText = "10";
    setup.itemCountText = "5";
    setup.items = Table({c.item});
    setup.options.encoding = c.encoding;
    const SetupCheck check = CheckRunSetup(setup, FixedClock(testing::kMarch5th2024));
    // No refusal compares as the empty string.
    EXPECT_EQ(check.refusal ? check.refusal->message : "", c.refusal);
  }
}

// The window's run and preview name a key by its label too; rowsmith-batch by the key.
TEST(RunChecks, NameTheKeyAsTheCallerAsks) {
  rowsmith::Setup setup;
  setup.genType = GEN_TEXT_ITEMS;
  setup.recordCountText = "10";
  setup.itemCountText = "1";
  // The largest value has ten digits, one more than width 9.
  setup.items = Table({ItemWith(1, DT_INTEGER, "max=9999999999;width=9")});
  const std::string tail = "：値が最大10バイトになり、幅9バイトに収まりません。";
  FixedClock clock(testing::kMarch5th2024);
  // By default the message names the parameter by its key. LabelAndKey puts the label in front
  // with the key in parentheses, and the preview accepts the same choice.
  EXPECT_EQ(CheckRunSetup(setup, clock).refusal->message, "項目番号1（整数）の「width」" + tail);
  EXPECT_EQ(CheckRunSetup(setup, clock, KeyNaming::LabelAndKey).refusal->message,
            "項目番号1（整数）の「バイト幅（固定長テキスト）（width）」" + tail);
  EXPECT_EQ(PreviewRecords(setup, 1, clock, {}, KeyNaming::LabelAndKey).refusal,
            "項目番号1（整数）の「バイト幅（固定長テキスト）（width）」" + tail);
}

TEST(Preview, KnowsTheProloguesAndTheRecordsEnds) {
  rowsmith::Setup setup;
  setup.genType = GEN_CSV_BARE;
  setup.recordCountText = "3";
  setup.itemCountText = "1";
  setup.options.encoding = Encoding::Utf8Bom;
  setup.options.header = true;
  setup.options.lineEnd = LineEnd::None;
  FixedClock clock(testing::kMarch5th2024);
  // The prologue is the three mark bytes plus the header "1", four bytes. Each record is 13 bytes
  // with no line end, so records end at 4 + 13 = 17, then 30 and 43.
  const RecordPreview preview = PreviewRecords(setup, 3, clock);
  EXPECT_EQ(preview.bytes,
            "\xEF\xBB\xBF"
            "1"
            "00000001.0001"
            "00000002.0001"
            "00000003.0001");
  EXPECT_EQ(preview.prologueBytes, 4u);
  // Offsets count from the start of the bytes, prologue included.
  EXPECT_EQ(preview.recordEnds, (std::vector<size_t>{17, 30, 43}));
  EXPECT_EQ(preview.encoding, Encoding::Utf8Bom);
  EXPECT_EQ(preview.lineEnd, LineEnd::None);
  EXPECT_EQ(preview.columns, 1);
}

}  // namespace
}  // namespace rowsmith
