#include "engine/record_preview.h"

#include <algorithm>
#include <atomic>

#include "engine/block_buffer.h"
#include "engine/byte_sink.h"
#include "engine/record_loop.h"
#include "engine/run_checks.h"
#include "engine/writer_context.h"
#include "model/messages.h"

namespace rowsmith {
namespace {

// Keeps the first kMaxPreviewBytes bytes; once more are offered it asks the run
// to stop after the record in progress. Called on the block writer's thread too.
class PreviewSink final : public ByteSink {
 public:
  PreviewSink(std::string& bytes, bool& cut, std::atomic<int32_t>& busy)
      : bytes_(bytes), cut_(cut), busy_(busy) {}

  bool Write(const char* data, size_t size) override {
    const size_t room = kMaxPreviewBytes - bytes_.size();
    if (size > room) {
      size = room;
      cut_ = true;
      busy_.store(0);
    }
    bytes_.append(data, size);
    return true;
  }

 private:
  std::string& bytes_;
  bool& cut_;
  std::atomic<int32_t>& busy_;
};

// Nobody watches a preview's progress, and it never asks.
class SilentHost final : public RunHost {
 public:
  void ShowMessage(std::string_view, MessageIcon) override {}
  bool AskYesNo(std::string_view) override { return false; }
  void SetSizeText(std::string_view) override {}
  void SetProgressRange(int, int) override {}
  void SetProgressPos(int) override {}
  void SetButtonCaption(std::string_view) override {}
};

}  // namespace

RecordPreview PreviewRecords(const Setup& setup, int64_t records, const Clock& clock) {
  RecordPreview preview;
  const SetupCheck check = CheckRunSetup(setup);
  if (check.refusal) {
    preview.refusal = std::string(check.refusal->message);
    return preview;
  }
  int64_t columns = check.columns;

  // The first records of a run are the same bytes whatever the record count, so
  // a run of fewer records makes them.
  records = std::min(std::clamp<int64_t>(records, 1, kMaxPreviewRecords), check.records);
  // A line of every mode but text with items has at least one byte per column,
  // so with more columns than the preview holds, it shows only the start of the
  // first record: the same bytes as the start of a record with one column more
  // than it holds, which is made in a fraction of the time.
  if (setup.genType != GEN_TEXT_ITEMS && columns > static_cast<int64_t>(kMaxPreviewBytes)) {
    records = 1;
    columns = static_cast<int64_t>(kMaxPreviewBytes) + 1;
  }

  std::atomic<int32_t> busy{1};
  PreviewSink sink(preview.bytes, preview.cut, busy);
  {
    BlockBuffer out(sink);
    if (!out.Allocate()) {
      preview.refusal = std::string(msg::kOutOfMemory);
      return preview;
    }
    SilentHost host;
    RecordLoop loop(records, busy, host);
    WriterContext context{
        {setup.genType, columns, setup.items, clock, MakeValueContext(setup.options, clock)},
        1,
        records,
        out,
        loop};
    WriteRecords(context);
  }  // the block writer's thread has ended here
  return preview;
}

}  // namespace rowsmith
