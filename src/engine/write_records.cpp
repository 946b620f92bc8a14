#include "engine/constant_lines.h"
#include "engine/writer_context.h"
#include "model/gen_type.h"

namespace rowsmith {

WriterStatus RunRecords(WriterContext& context, RecordBuilder& builder) {
  for (int64_t record = context.first; record <= context.last; ++record) {
    builder.Build(record, context.out);
    context.out.EndRecord();
    if (context.out.Failed()) return WriterStatus::GEN_FAILED;
    context.recordsDone = record - context.first + 1;
    if (!context.loop.AfterRecord(context.recordsDone)) {
      return context.out.Flush() ? WriterStatus::GEN_CANCELLED : WriterStatus::GEN_FAILED;
    }
  }
  return context.out.Flush() ? WriterStatus::GEN_DONE : WriterStatus::GEN_FAILED;
}

WriterStatus WriteRecords(WriterContext& context) {
  switch (context.shape.genType) {
    case GEN_TEXT_ZERO:
      return WriteConstantLines(context, '0');
    case GEN_TEXT_SPACE:
      return WriteConstantLines(context, ' ');
    default:
      break;
  }
  std::unique_ptr<RecordBuilder> builder = MakeRecordBuilder(context.shape);
  if (!builder)
    return WriterStatus::GEN_FAILED;  // unreachable: the GenType is checked before the file is
                                      // opened
  return RunRecords(context, *builder);
}

}  // namespace rowsmith
