/*
 * WriteRecords takes the writer of the shape's format. A format with writeRun handles the whole
 * range itself; any other has its builder driven by RunRecords, record by record.
 */
#include "engine/format_writers.h"
#include "engine/writer_context.h"

namespace rowsmith {

WriterStatus RunRecords(WriterContext& context, RecordBuilder& builder) {
  for (int64_t record = context.first; record <= context.last; ++record) {
    builder.Build(record, context.out);
    context.out.EndRecord();
    if (context.out.Failed()) return WriterStatus::GEN_FAILED;
    // The count of finished records: with first 5, record 7 gives 3.
    context.recordsDone = record - context.first + 1;
    // A false from AfterRecord stops the run; the outcome of the flush decides between cancelled
    // and failed.
    if (!context.loop.AfterRecord(context.recordsDone)) {
      return context.out.Flush() ? WriterStatus::GEN_CANCELLED : WriterStatus::GEN_FAILED;
    }
  }
  return context.out.Flush() ? WriterStatus::GEN_DONE : WriterStatus::GEN_FAILED;
}

WriterStatus WriteRecords(WriterContext& context) {
  const FormatWriter& writer = WriterOf(context.shape.format);
  if (writer.writeRun) return writer.writeRun(context);
  std::unique_ptr<RecordBuilder> builder = writer.makeBuilder(context.shape);
  return RunRecords(context, *builder);
}

}  // namespace rowsmith
