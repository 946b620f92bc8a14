#include "engine/record_preview.h"

#include <algorithm>

#include "engine/block_buffer.h"
#include "engine/byte_sink.h"
#include "engine/file_prologue.h"
#include "engine/record_builder.h"
#include "engine/run_checks.h"
#include "engine/setup_clock.h"
#include "model/messages.h"

namespace rowsmith {
namespace {

// Keeps the first kMaxPreviewBytes bytes and notes when more were offered.
class PreviewSink final : public ByteSink {
 public:
  PreviewSink(std::string& bytes, bool& cut) : bytes_(bytes), cut_(cut) {}

  bool Write(const char* data, size_t size) override {
    const size_t room = kMaxPreviewBytes - bytes_.size();
    if (size > room) {
      size = room;
      cut_ = true;
    }
    bytes_.append(data, size);
    return true;
  }

 private:
  std::string& bytes_;
  bool& cut_;
};

}  // namespace

RecordPreview PreviewRecords(const Setup& setup, int64_t records, const Clock& clock, RunPart part,
                             KeyNaming naming) {
  RecordPreview preview;
  const SetupCheck check = CheckRunSetup(setup, clock, naming);
  if (check.refusal) {
    preview.refusal = std::string(check.refusal->message);
    return preview;
  }
  int64_t columns = check.columns;
  preview.columns = columns;

  // The first records of a part are the same bytes whatever the record count
  // after them, so a run of fewer records makes them.
  preview.partRecords = PartRange(check.records, part);
  records = std::min(std::clamp<int64_t>(records, 1, kMaxPreviewRecords),
                     std::max<int64_t>(preview.partRecords.Count(), 0));
  // A line of a format with a byte for every column, with more columns than the
  // preview holds, shows only the start of the first record: the same bytes as
  // the start of a record with one column more than it holds, which is made in
  // a fraction of the time.
  if (check.format->byteForEveryColumn && columns > static_cast<int64_t>(kMaxPreviewBytes)) {
    records = std::min<int64_t>(records, 1);
    columns = static_cast<int64_t>(kMaxPreviewBytes) + 1;
  }

  PreviewSink sink(preview.bytes, preview.cut);
  BlockBuffer out(sink, false);
  if (!out.Allocate()) {
    preview.refusal = std::string(msg::kOutOfMemory);
    return preview;
  }
  preview.encoding = setup.options.encoding;
  preview.lineEnd = setup.options.lineEnd;
  const SetupClock setupClock(setup.options, clock);
  const RecordShape shape{*check.format, columns, setup.items, setupClock.Get(),
                          // A few records: reckoning their dates costs less than a table.
                          MakeValueContext(setup.options, setupClock.Get(), false)};
  const int64_t first = preview.partRecords.first;
  if (first == 1) WriteFilePrologue(shape, out);
  out.Flush();
  preview.prologueBytes = preview.bytes.size();
  // Record by record, as the run's threads build them, each written out at
  // once so that its end is known.
  std::unique_ptr<RecordBuilder> builder = MakeRecordBuilder(shape);
  for (int64_t record = first; record < first + records && !preview.cut; ++record) {
    builder->Build(record, out);
    out.EndRecord();
    out.Flush();
    preview.recordEnds.push_back(preview.bytes.size());
  }
  return preview;
}

}  // namespace rowsmith
