#include "engine/generation_run.h"

#include <cerrno>

#include "engine/block_buffer.h"
#include "engine/byte_sink.h"
#include "engine/file_prologue.h"
#include "engine/output_name.h"
#include "engine/parallel_records.h"
#include "engine/record_loop.h"
#include "engine/run_checks.h"
#include "engine/run_messages.h"
#include "engine/setup_clock.h"
#include "engine/writer_context.h"
#include "engine/writer_status.h"
#include "model/messages.h"
#include "platform/file_io.h"
#include "platform/stop_request.h"

namespace rowsmith {
namespace {

// The block buffer is made before the output is opened.
struct StreamSink final : ByteSink {
  bool Write(const char* data, size_t size) override { return stream->Write(data, size); }
  std::unique_ptr<OutputStream> stream;
};

// One run, step by step. A step that stops the run shows its message and
// records the outcome; End() always leaves the host ready for the next run.
class GenerationSteps {
 public:
  GenerationSteps(const Setup& setup, std::atomic<int32_t>& busy, RunHost& host,
                  const RunEnvironment& env)
      : setup_(setup), busy_(busy), host_(host), env_(env), out_(sink_) {}

  bool Check() {
    check_ = CheckRunSetup(setup_, env_.clock, env_.keyNaming);
    if (!check_.refusal) return true;
    host_.ShowMessage(check_.refusal->message, check_.refusal->icon);
    if (check_.refusal->sizeOverLimit) host_.SetSizeText(msg::kSizeOverText);
    return Stop(RunOutcome::Refused);
  }

  // Names, asks about and opens the output.
  bool Open() {
    const OutputTarget& target = env_.target;
    if (target.kind == OutputTarget::Kind::SettingsName) {
      nativePath_ = NativePathOfSettingsName();
      if (!nativePath_) return false;
    } else if (target.kind == OutputTarget::Kind::ExactPath) {
      if (target.nativePath.empty() || EndsInSeparator(target.nativePath)) {
        return Refuse(msg::kFileNameEmpty, MessageIcon::Warning, RunOutcome::Refused);
      }
      nativePath_ = target.nativePath;
    }
    // Messages name the file where the user will find it.
    if (nativePath_) result_.outputPath = *nativePath_;
    displayName_ = nativePath_ ? *nativePath_ : std::string(msg::kStandardOutputName);
    if (nativePath_ && !MayOpen(*nativePath_)) return false;
    // The block is taken before anything is asked or opened, so that a lack of
    // memory leaves every file as it was.
    if (!out_.Allocate()) return Refuse(msg::kOutOfMemory, MessageIcon::Error, RunOutcome::Failed);
    if (nativePath_ && env_.offerToMakeFolder && !MakeMissingFolder(*nativePath_)) return false;
    if (nativePath_ && MayHoldData(*nativePath_) &&
        !host_.AskYesNo(WithNames(msg::kOverwriteQuestion, {displayName_}))) {
      return Stop(RunOutcome::Declined);
    }
    sink_.stream =
        nativePath_ ? (env_.opener ? env_.opener->Open(*nativePath_) : OpenOutputFile(*nativePath_))
                    : (env_.opener ? env_.opener->OpenStandardOutput() : OpenStandardOutput());
    const int openError = errno;
    if (!sink_.stream && StopRequested()) {  // an open that blocked until the user stopped it
      return Refuse(msg::kCancelled, MessageIcon::Information, RunOutcome::Cancelled);
    }
    if (!sink_.stream) {
      return Refuse(msg::kOutputOpenFailed, MessageIcon::Error, RunOutcome::OpenFailed,
                    FailureDetail(displayName_, openError));
    }
    return true;
  }

  // Writes every record and closes the output.
  WriterStatus Write() {
    wrote_ = true;
    host_.SetProgressRange(0, 100);
    const RecordRange range = PartRange(check_.records, env_.part);
    RecordLoop loop(range.Count(), busy_, host_);
    const SetupClock clock(setup_.options, env_.clock);
    WriterContext context{{*check_.format, check_.columns, setup_.items, clock.Get(),
                           MakeValueContext(setup_.options, clock.Get())},
                          range.first,
                          range.last,
                          out_,
                          loop};
    if (range.first == 1) WriteFilePrologue(context.shape, out_);
    const int threads = env_.threads > 0 ? env_.threads : DefaultThreadCount();
    // A part can be empty when there are more parts than records.
    WriterStatus status =
        range.Count() > 0 ? WriteRecordsOnThreads(context, threads) : WriterStatus::GEN_DONE;
    recordsDone_ = context.recordsDone;
    if (status == WriterStatus::GEN_FAILED) status = AfterFailedWrite();
    // A close that fails may have lost data that was accepted, and a file
    // removed during the run holds nothing: the run has failed.
    if (!sink_.stream->Close() && status != WriterStatus::GEN_FAILED) {
      Tell(msg::kWriteError, MessageIcon::Error,
           FailureDetail(displayName_, sink_.stream->Error()));
      status = WriterStatus::GEN_FAILED;
    }
    return status;
  }

  // The part of a record that the failed write left goes, so the file keeps
  // whole records. A write that gave up because the user stopped the run
  // ends it as cancelled; the count of records in the file is then unknown.
  WriterStatus AfterFailedWrite() {
    sink_.stream->CutTo(out_.WholeRecordBytesBeforeFailure());
    if (sink_.stream->StoppedOnRequest()) {
      recordsDone_ = 0;
      result_.writeCutShort = sink_.stream->BytesTaken() > out_.WholeRecordBytesBeforeFailure();
      return WriterStatus::GEN_CANCELLED;
    }
    readerLeft_ = sink_.stream->ReaderLeftAfterData();
    if (readerLeft_) return WriterStatus::GEN_FAILED;  // said nothing: the reader has enough
    Tell(msg::kWriteError, MessageIcon::Error, FailureDetail(displayName_, sink_.stream->Error()));
    return WriterStatus::GEN_FAILED;
  }

  void Report(WriterStatus status) {
    if (readerLeft_) {
      result_.outcome = RunOutcome::ReaderLeft;
      return;
    }
    switch (status) {
      case WriterStatus::GEN_DONE:
        if (env_.target.kind != OutputTarget::Kind::StandardOutput) {
          host_.ShowMessage(WithNames(msg::kGenerationDone, {displayName_}),
                            MessageIcon::Information);
        }
        result_.outcome = RunOutcome::Done;
        result_.recordsWritten = recordsDone_;
        break;
      case WriterStatus::GEN_CANCELLED:
        Tell(msg::kCancelled, MessageIcon::Information, PartialFileDetail());
        result_.outcome = RunOutcome::Cancelled;
        result_.recordsWritten = recordsDone_;
        break;
      case WriterStatus::GEN_FAILED:
        Tell(msg::kGenerationError, MessageIcon::Error, PartialFileDetail());
        result_.outcome = RunOutcome::Failed;
        break;
    }
  }

  RunResult End() {
    host_.SetButtonCaption(msg::kButtonStart);
    busy_.store(0);
    if (wrote_) host_.SetProgressPos(0);
    return result_;
  }

 private:
  // The window's way: completed, checked and mapped to a native path.
  std::optional<std::string> NativePathOfSettingsName() {
    if (setup_.outputNameText.empty()) {
      Refuse(msg::kFileNameEmpty, MessageIcon::Warning, RunOutcome::Refused);
      return std::nullopt;
    }
    // A name that ends in a separator would complete to a file that is all extension.
    if (EndsInSeparator(setup_.outputNameText)) {
      Refuse(msg::kFileNameEmpty, MessageIcon::Warning, RunOutcome::Refused);
      return std::nullopt;
    }
    result_.completedName = CompleteOutputName(setup_.outputNameText, *check_.format);
    if (env_.target.namesPart) {
      result_.completedName = PartOutputName(result_.completedName, env_.part);
    }
    if (result_.completedName.size() > kMaxOutputNameBytes) {
      Refuse(msg::kOutputNameTooLong, MessageIcon::Warning, RunOutcome::OpenFailed);
      return std::nullopt;
    }
    std::optional<std::string> nativePath = env_.drives.ToNative(result_.completedName);
    if (!nativePath) Refuse(msg::kOutputOpenFailed, MessageIcon::Error, RunOutcome::OpenFailed);
    return nativePath;
  }

  // Refuses, before anything is asked, an output that no answer could make
  // right: a folder, or the settings file the run was made from.
  bool MayOpen(const std::string& nativePath) {
    if (IsFolder(nativePath)) {
      return Refuse(msg::kOutputOpenFailed, MessageIcon::Error, RunOutcome::OpenFailed,
                    FailureDetail(nativePath, EISDIR));
    }
    if (!env_.settingsFile.empty() && NamesSameFile(nativePath, env_.settingsFile)) {
      return Refuse(WithNames(msg::kOutputIsSettingsFile, {nativePath, env_.settingsFile}),
                    MessageIcon::Error, RunOutcome::Refused);
    }
    return true;
  }

  // Asks whether to make the output's folder when it is missing, and makes it
  // (with any missing folder above it) on Yes; No ends the run as declined.
  bool MakeMissingFolder(const std::string& nativePath) {
    const std::string folder = FolderOf(nativePath);
    if (!IsMissing(folder)) return true;
    if (!host_.AskYesNo(WithNames(msg::kCreateFolderQuestion, {folder}))) {
      return Stop(RunOutcome::Declined);
    }
    if (!MakeFolders(folder)) {
      const int error = errno;
      return Refuse(msg::kOutputOpenFailed, MessageIcon::Error, RunOutcome::OpenFailed,
                    FailureDetail(folder, error));
    }
    return true;
  }

  // The partial file left after a failed or cancelled run, for the message.
  std::string PartialFileDetail() const {
    return nativePath_ ? KeptFileDetail(*nativePath_) : std::string();
  }

  // Whether opening `nativePath` could destroy data, so the user is asked first.
  // The window asks about anything that exists; an exact path given to the
  // command line is not asked about when it is a device or pipe.
  bool MayHoldData(const std::string& nativePath) const {
    if (!PathExists(nativePath)) return false;
    return env_.target.kind == OutputTarget::Kind::SettingsName || !IsDeviceOrPipe(nativePath);
  }

  bool Stop(RunOutcome outcome) {
    result_.outcome = outcome;
    return false;
  }
  bool Refuse(std::string_view text, MessageIcon icon, RunOutcome outcome,
              std::string_view detail = {}) {
    Tell(text, icon, detail);
    return Stop(outcome);
  }
  void Tell(std::string_view text, MessageIcon icon, std::string_view detail) {
    if (detail.empty()) {
      host_.ShowMessage(text, icon);
    } else {
      host_.ShowDetailedMessage(text, icon, detail);
    }
  }

  const Setup& setup_;
  std::atomic<int32_t>& busy_;
  RunHost& host_;
  const RunEnvironment& env_;
  StreamSink sink_;
  BlockBuffer out_;
  SetupCheck check_;
  RunResult result_;
  std::optional<std::string> nativePath_;  // none: standard output
  std::string displayName_;                // the output as messages name it (UTF-8)
  int64_t recordsDone_ = 0;
  bool wrote_ = false;
  bool readerLeft_ = false;
};

}  // namespace

RunResult GenerateThreadProc(const Setup& setup, std::atomic<int32_t>& busy, RunHost& host,
                             const RunEnvironment& env) {
  GenerationSteps run(setup, busy, host, env);
  if (run.Check() && run.Open()) run.Report(run.Write());
  return run.End();
}

}  // namespace rowsmith
