#include "engine/generation_run.h"

#include "engine/block_buffer.h"
#include "engine/byte_sink.h"
#include "engine/output_name.h"
#include "engine/record_loop.h"
#include "engine/size_estimate.h"
#include "engine/writer_context.h"
#include "model/messages.h"
#include "platform/count_text.h"
#include "platform/cp932.h"
#include "platform/file_io.h"

namespace rowsmith {
namespace {

// The fixed texts quote the name through their one "%s".
std::string WithName(std::string_view pattern, std::string_view cp932Name) {
  std::string text(pattern);
  size_t at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, Cp932ToUtf8Lossy(cp932Name));
  return text;
}

// The block buffer is made before the output is opened.
struct StreamSink final : ByteSink {
  bool Write(const char* data, size_t size) override { return stream->Write(data, size); }
  std::unique_ptr<OutputStream> stream;
};

int WriteRecords(int genType, WriterContext& context) {
  switch (genType) {
    case GEN_CSV_EASY:
      return WriteCsvEasy(context);
    case GEN_CSV_QUOTED:
      return WriteCsvQuoted(context);
    case GEN_CSV_BARE:
      return WriteCsvBare(context);
    case GEN_TEXT_ZERO:
      return WriteTextZero(context);
    case GEN_TEXT_SPACE:
      return WriteTextSpace(context);
    case GEN_TEXT_RANDOM:
      return WriteTextRandom(context);
    case GEN_TEXT_ITEMS:
      return WriteTextItems(context);
  }
  return GEN_FAILED;  // unreachable: the GenType is checked before the file is opened
}

}  // namespace

RunResult GenerateThreadProc(const Setup& setup, std::atomic<int32_t>& busy, RunHost& host,
                             const RunEnvironment& env) {
  RunResult result;
  auto failExit = [&](RunOutcome outcome) {
    host.SetButtonCaption(msg::kButtonStart);
    busy.store(0);
    result.outcome = outcome;
    return result;
  };
  auto refuse = [&](std::string_view text, MessageIcon icon, RunOutcome outcome) {
    host.ShowMessage(text, icon);
    return failExit(outcome);
  };

  if (!IsGenType(setup.genType)) {
    return refuse(msg::kGenerationError, MessageIcon::Error, RunOutcome::Refused);
  }
  const int64_t records = ParseCount(setup.recordCountText);
  if (records < 1) {
    return refuse(msg::kRecordCountBelowOne, MessageIcon::Warning, RunOutcome::Refused);
  }
  const int64_t columns = ParseCount(setup.itemCountText);
  if (columns < 1) {
    return refuse(msg::kItemCountBelowOne, MessageIcon::Warning, RunOutcome::Refused);
  }
  if (ExceedsSizeLimit(records, columns)) {
    host.ShowMessage(msg::kSizeOverLimit, MessageIcon::Warning);
    host.SetSizeText(msg::kSizeOverText);
    return failExit(RunOutcome::Refused);
  }
  if (setup.outputNameText.empty()) {
    return refuse(msg::kFileNameEmpty, MessageIcon::Warning, RunOutcome::Refused);
  }

  result.completedName = CompleteOutputName(setup.outputNameText, setup.genType);
  if (result.completedName.size() > kMaxOutputNameBytes) {
    return refuse(msg::kOutputNameTooLong, MessageIcon::Warning, RunOutcome::OpenFailed);
  }
  const std::optional<std::string> nativePath = env.drives.ToNative(result.completedName);
  if (!nativePath) {
    return refuse(msg::kOutputOpenFailed, MessageIcon::Error, RunOutcome::OpenFailed);
  }

  // The block is taken before anything is asked or opened, so that a lack of
  // memory leaves every file as it was.
  StreamSink sink;
  BlockBuffer out(sink);
  if (!out.Allocate()) return refuse(msg::kOutOfMemory, MessageIcon::Error, RunOutcome::Failed);

  if (PathExists(*nativePath) &&
      !host.AskYesNo(WithName(msg::kOverwriteQuestion, result.completedName))) {
    return failExit(RunOutcome::Declined);
  }
  sink.stream = env.opener ? env.opener->Open(*nativePath) : OpenOutputFile(*nativePath);
  if (!sink.stream) {
    return refuse(msg::kOutputOpenFailed, MessageIcon::Error, RunOutcome::OpenFailed);
  }

  host.SetProgressRange(0, 100);
  RecordLoop loop(records, busy, host);
  WriterContext context{records, columns, setup.items, env.clock, out, loop};
  int status = WriteRecords(setup.genType, context);
  if (status == GEN_FAILED) host.ShowMessage(msg::kWriteError, MessageIcon::Error);
  // A close that fails may have lost data that was accepted: the run has failed.
  if (!sink.stream->Close()) status = GEN_FAILED;

  switch (status) {
    case GEN_DONE:
      host.ShowMessage(WithName(msg::kGenerationDone, result.completedName),
                       MessageIcon::Information);
      result.outcome = RunOutcome::Done;
      result.recordsWritten = context.recordsDone;
      break;
    case GEN_CANCELLED:
      host.ShowMessage(msg::kCancelled, MessageIcon::Information);
      result.outcome = RunOutcome::Cancelled;
      result.recordsWritten = context.recordsDone;
      break;
    default:
      host.ShowMessage(msg::kGenerationError, MessageIcon::Error);
      result.outcome = RunOutcome::Failed;
      break;
  }
  host.SetButtonCaption(msg::kButtonStart);
  busy.store(0);
  host.SetProgressPos(0);
  return result;
}

}  // namespace rowsmith
