// Times one generation run written through the real engine, for bench/run-bench.
// Usage: rowsmith-throughput GENTYPE ITEMS RECORDS OUTPUT_PATH
//                            [THREADS [PART PARTS [ITEMSET [OPTION=VALUE,...]]]]
// THREADS 0 is one per core; PART of PARTS writes only that part of the records;
// ITEMSET is "mixed" (ten items, the default), "japanese" (six columns),
// "values" (six items of the types after the seventeen), "fixed" (the six
// Japanese columns with byte widths, for text with items) or "people" (seven
// columns of a person and an address, as bench/faker writes them) or "dates"
// (1,000 日付（範囲） items over 100 ranges); OPTION=VALUE
// pairs are output options as a settings file names them (encoding=utf-8,line_end=lf).
// Prints "<bytes> <seconds>" on stdout.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/byte_sink.h"
#include "engine/generation_run.h"
#include "model/data_type.h"
#include "model/output_options.h"
#include "model/record_formats.h"
#include "platform/cp932.h"
#include "types/param_check.h"
#include "types/type_catalogue.h"

namespace {

using namespace rowsmith;

// Answers Yes (the target exists: a symlink to /dev/null or the previous file) and shows nothing.
class QuietHost final : public RunHost {
 public:
  void ShowMessage(std::string_view text, MessageIcon icon) override {
    if (icon == MessageIcon::Error || icon == MessageIcon::Warning) {
      std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    }
  }
  bool AskYesNo(std::string_view) override { return true; }
  void SetSizeText(std::string_view) override {}
  void SetProgressRange(int, int) override {}
  void SetProgressPos(int) override {}
  void SetButtonCaption(std::string_view) override {}
};

ItemDef Item(int32_t itemNo, int32_t typeNo, int32_t dataLen = 0) {
  ItemDef item;
  item.nItemNo = itemNo;
  item.nTypeNo = typeNo;
  item.szTypeName = std::string(StoredTypeName(typeNo));
  item.nDataLen = dataLen;
  item.nInitValue = dataLen ? 1 : 0;
  item.nIncrement = dataLen ? 1 : 0;
  if (dataLen) {
    char text[32];
    std::snprintf(text, sizeof text, "(%d,1,1)", dataLen);
    item.szText = text;
  }
  return item;
}

// Ten items mixing the kinds a tester uses most.
ItemTable MixedItems() {
  ItemTable items;
  const int32_t types[] = {DT_SERIAL,   DT_SERIAL_FIXED, DT_PHONE, DT_POSTAL,     DT_PREFECTURE,
                           DT_HIRAGANA, DT_HALF_KANA,    DT_DATE1, DT_HALF_ALNUM, DT_DATETIME2};
  int32_t itemNo = 1;
  for (int32_t type : types) {
    bool serial = type == DT_SERIAL || type == DT_SERIAL_FIXED;
    items.Add(Item(itemNo++, type, serial ? 8 : 0));
  }
  return items;
}

// The real output, counting what is written (also to /dev/null).
class CountingOpener final : public OutputOpener {
 public:
  std::unique_ptr<OutputStream> Open(const std::string& nativePath) const override {
    struct Counting final : OutputStream {
      Counting(std::unique_ptr<OutputStream> opened, uint64_t& count)
          : file(std::move(opened)), bytes(count) {}
      bool Write(const char* data, size_t size) override {
        bytes += size;
        return file->Write(data, size);
      }
      void CutTo(uint64_t size) override { file->CutTo(size); }
      bool StoppedOnRequest() const override { return file->StoppedOnRequest(); }
      uint64_t BytesTaken() const override { return file->BytesTaken(); }
      bool Close() override { return file->Close(); }
      std::unique_ptr<OutputStream> file;
      uint64_t& bytes;
    };
    std::unique_ptr<OutputStream> file = OpenOutputFile(nativePath);
    if (!file) return nullptr;
    return std::make_unique<Counting>(std::move(file), bytes);
  }
  mutable uint64_t bytes = 0;
};

// The six columns Japanese testers ask for most: 連番(9,1,1), 電話番号, 郵便番号,
// 都道府県, 日付1 (YYYY/MM/DD) and ひらがな.
ItemTable JapaneseItems() {
  ItemTable items;
  int32_t itemNo = 1;
  for (int32_t type : {DT_SERIAL, DT_PHONE, DT_POSTAL, DT_PREFECTURE, DT_DATE1, DT_HIRAGANA}) {
    items.Add(Item(itemNo++, type, type == DT_SERIAL ? 9 : 0));
  }
  return items;
}

// Items of the types after the seventeen, numbered from 1, with their parameter lines.
ItemTable ItemsWith(std::initializer_list<std::pair<int32_t, const char*>> lines) {
  ItemTable items;
  int32_t itemNo = 1;
  for (const auto& [type, line] : lines) {
    ItemDef item = Item(itemNo++, type);
    item.szTypeName = Cp932Literal(FindType(type)->name);
    item.params = ReadParamLine(type, Cp932Literal(line)).params;
    items.Add(item);
  }
  return items;
}

// The six Japanese columns, each with the width its longest value takes in
// code page 932: every line 57 bytes.
ItemTable FixedItems() {
  ItemTable items = JapaneseItems();
  const char* widths[] = {"width=9", "width=12", "width=8", "width=8", "width=10", "width=10"};
  ItemTable fixed;
  for (int32_t i = 0; i < items.Count(); ++i) {
    ItemDef item = items.At(i);
    item.params = ReadParamLine(item.nTypeNo, widths[i]).params;
    fixed.Add(item);
  }
  return fixed;
}

// Six items of the types after the seventeen: 整数 unique, 小数, 日付（範囲）
// and ランダム文字列 of 10 to 20 characters with blanks of 10 %, 選択肢 with
// weights, 日時（範囲）.
ItemTable ValueItems() {
  return ItemsWith({
      {DT_INTEGER, "min=1;max=100000000;unique=1"},
      {DT_DECIMAL, "min=-1000;max=1000;scale=2"},
      {DT_DATE_RANGE, "from=2000-01-01;to=2030-12-31;blank=10"},
      {DT_CHOICE, "choices=東京|大阪|名古屋|福岡;weights=4|3|2|1"},
      {DT_RANDOM_STRING, "min=10;max=20;blank=10"},
      {DT_DATETIME_RANGE, ""},
  });
}

// ValueItems with their blanks written as NULL: a quoted CSV line then asks,
// item by item, whether to leave the quotes out.
ItemTable NullItems() {
  return ItemsWith({
      {DT_INTEGER, "min=1;max=100000000;unique=1"},
      {DT_DECIMAL, "min=-1000;max=1000;scale=2"},
      {DT_DATE_RANGE, "from=2000-01-01;to=2030-12-31;blank=10;blank_as=null"},
      {DT_CHOICE, "choices=東京|大阪|名古屋|福岡;weights=4|3|2|1"},
      {DT_RANDOM_STRING, "min=10;max=20;blank=10;blank_as=null"},
      {DT_DATETIME_RANGE, ""},
  });
}

// The columns of bench/faker/people.mjs: 氏名, 氏名（カタカナ）, 郵便番号（実在）,
// 住所, 電話番号（固定）, 生年月日 for ages 18 to 80 and メールアドレス.
ItemTable PeopleItems() {
  return ItemsWith({
      {DT_FULL_NAME, ""},
      {DT_NAME_KATAKANA, ""},
      {DT_REAL_POSTAL_CODE, ""},
      {DT_ADDRESS, ""},
      {DT_LANDLINE, ""},
      {DT_BIRTH_DATE, "min_age=18;max_age=80"},
      {DT_MAIL_ADDRESS, ""},
  });
}

// 1,000 日付（範囲） items of 273 years each over 100 different ranges: the date
// tables a run shares, about 160 MB, whatever the number of threads.
ItemTable DateItems() {
  ItemTable items;
  for (int32_t k = 0; k < 1000; ++k) {
    const int from = 1800 + k % 100;
    ItemDef item = Item(k + 1, DT_DATE_RANGE);
    item.szTypeName = Cp932Literal(FindType(DT_DATE_RANGE)->name);
    item.params = ReadParamLine(DT_DATE_RANGE, "from=" + std::to_string(from) + "-01-01;to=" +
                                                   std::to_string(from + 273) + "-01-01")
                      .params;
    items.Add(item);
  }
  return items;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5 || argc > 10 || argc == 7) {
    std::fprintf(stderr,
                 "usage: %s GENTYPE ITEMS RECORDS OUTPUT_PATH "
                 "[THREADS [PART PARTS [ITEMSET [OPTION=VALUE,...]]]]\n",
                 argv[0]);
    return 2;
  }
  const int threads = argc > 5 ? std::atoi(argv[5]) : 0;
  RunPart part;
  if (argc > 7) part = {std::atoll(argv[6]), std::atoll(argv[7])};
  const std::string itemSet = argc > 8 ? argv[8] : "mixed";
  Setup setup;
  setup.genType = std::atoi(argv[1]);
  setup.itemCountText = argv[2];
  setup.recordCountText = argv[3];
  setup.outputNameText = argv[4];
  if (const RecordFormat* format = FormatOf(setup); format && format->writesItems) {
    setup.items = itemSet == "japanese" ? JapaneseItems()
                  : itemSet == "values" ? ValueItems()
                  : itemSet == "nulls"  ? NullItems()
                  : itemSet == "fixed"  ? FixedItems()
                  : itemSet == "people" ? PeopleItems()
                  : itemSet == "dates"  ? DateItems()
                                        : MixedItems();
  }
  for (std::string_view pairs = argc > 9 ? argv[9] : ""; !pairs.empty();) {
    const std::string_view pair = pairs.substr(0, pairs.find(','));
    pairs.remove_prefix(std::min(pairs.size(), pair.size() + 1));
    const size_t equals = pair.find('=');
    if (!SetOptionValue(setup.options, pair.substr(0, equals), pair.substr(equals + 1))) {
      std::fprintf(stderr, "unknown option %.*s\n", static_cast<int>(pair.size()), pair.data());
      return 2;
    }
  }

  QuietHost host;
  SystemClock clock;
  DriveMap drives("/");
  std::atomic<int32_t> busy{1};
  auto start = std::chrono::steady_clock::now();
  CountingOpener opener;
  RunEnvironment env{clock, drives, &opener};
  env.threads = threads;
  env.part = part;
  RunResult result = GenerateThreadProc(setup, busy, host, env);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (result.outcome != RunOutcome::Done) return 1;

  std::printf("%llu %.6f\n", static_cast<unsigned long long>(opener.bytes), seconds);
  return 0;
}
