// Times one generation run written through the real engine, for bench/run-bench.
// Usage: rowsmith-throughput GENTYPE ITEMS RECORDS OUTPUT_PATH
// Prints "<bytes> <seconds>" on stdout.
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/generation_run.h"
#include "model/data_type.h"
#include "platform/cp932.h"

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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s GENTYPE ITEMS RECORDS OUTPUT_PATH\n", argv[0]);
    return 2;
  }
  Setup setup;
  setup.genType = std::atoi(argv[1]);
  setup.itemCountText = argv[2];
  setup.recordCountText = argv[3];
  setup.outputNameText = argv[4];
  if (setup.genType == GEN_CSV_QUOTED || setup.genType == GEN_CSV_BARE ||
      setup.genType == GEN_TEXT_ITEMS) {
    setup.items = MixedItems();
  }

  QuietHost host;
  SystemClock clock;
  DriveMap drives("/");
  std::atomic<int32_t> busy{1};
  auto start = std::chrono::steady_clock::now();
  RunResult result = GenerateThreadProc(setup, busy, host, RunEnvironment{clock, drives});
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (result.outcome != RunOutcome::Done) return 1;

  struct stat st {};
  long long bytes = 0;
  if (stat(result.completedName.c_str(), &st) == 0 && S_ISREG(st.st_mode)) bytes = st.st_size;
  std::printf("%lld %.6f\n", bytes, seconds);
  return 0;
}
