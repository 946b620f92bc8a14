/*
 * Wraps each opened output stream so that a failed open, write or close notes the target's name
 * and errno in the shared FailureReason. Every other call goes straight to the inner stream.
 * Standard output is noted under a fixed name in place of a path.
 */
#include "cli/reporting_opener.h"

#include <cerrno>

namespace rowsmith {
namespace {

constexpr char kStandardOutputName[] = "standard output";

// errno is read right after the failing call, on the thread that made it.
class WatchedStream final : public OutputStream {
 public:
  WatchedStream(std::unique_ptr<OutputStream> inner, std::string name, FailureReason& reasons)
      : inner_(std::move(inner)), name_(std::move(name)), reasons_(reasons) {}

  bool Write(const char* data, size_t size) override {
    if (inner_->Write(data, size)) return true;
    reasons_.Note(name_, errno);
    return false;
  }
  // These only forward and note nothing; only Write and Close report failure through their result.
  void CutTo(uint64_t size) override { inner_->CutTo(size); }
  bool StoppedOnRequest() const override { return inner_->StoppedOnRequest(); }
  uint64_t BytesTaken() const override { return inner_->BytesTaken(); }
  bool Close() override {
    if (inner_->Close()) return true;
    reasons_.Note(name_, errno);
    return false;
  }
  bool ReaderLeftAfterData() const override { return inner_->ReaderLeftAfterData(); }

 private:
  std::unique_ptr<OutputStream> inner_;
  std::string name_;
  FailureReason& reasons_;
};

}  // namespace

std::unique_ptr<OutputStream> ReportingOpener::Open(const std::string& nativePath) const {
  return Watched(OpenOutputFile(nativePath), nativePath);
}

std::unique_ptr<OutputStream> ReportingOpener::OpenStandardOutput() const {
  return Watched(rowsmith::OpenStandardOutput(), kStandardOutputName);
}

std::unique_ptr<OutputStream> ReportingOpener::Watched(std::unique_ptr<OutputStream> stream,
                                                       const std::string& name) const {
  // A null stream means the open failed. errno is noted here and the null goes back to the caller
  // unwrapped.
  if (!stream) {
    reasons_.Note(name, errno);
    return nullptr;
  }
  return std::make_unique<WatchedStream>(std::move(stream), name, reasons_);
}

}  // namespace rowsmith
