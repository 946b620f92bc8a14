#include "engine/byte_sink.h"

#include <atomic>
#include <cerrno>

#include "platform/file_io.h"

namespace rowsmith {
namespace {

class FileOutput final : public OutputStream {
 public:
  bool Open(const std::string& nativePath) {
    path_ = nativePath;
    return file_.OpenForWrite(nativePath);
  }
  bool Write(const char* data, size_t size) override { return file_.WriteAll(data, size); }
  void CutTo(uint64_t size) override { file_.CutTo(size); }
  bool StoppedOnRequest() const override { return file_.Error() == EINTR; }
  uint64_t BytesTaken() const override { return file_.BytesTaken(); }
  bool Close() override {
    // Writes to a file whose name or folder was removed succeed, into nothing.
    const bool stillThere = file_.IsStillAt(path_);
    if (!file_.Close()) return false;
    gone_ = !stillThere;
    return stillThere;
  }
  int Error() const override { return gone_ ? ENOENT : file_.Error(); }

 private:
  std::string path_;
  OutputFile file_;
  bool gone_ = false;  // removed during the run
};

// EPIPE needs SIGPIPE ignored, as rowsmith-batch does; otherwise the signal ends the process.
class StandardOutput final : public OutputStream {
 public:
  bool Open() { return file_.OpenStandardOutput(); }
  bool Write(const char* data, size_t size) override {
    if (file_.WriteAll(data, size)) return true;
    readerLeft_ = file_.Error() == EPIPE && file_.BytesTaken() > 0;
    return false;
  }
  // Standard output may be a file that held data before the run (`>> file`):
  // cutting it to this run's count could destroy that, so it stays as it is.
  void CutTo(uint64_t) override {}
  bool StoppedOnRequest() const override { return file_.Error() == EINTR; }
  uint64_t BytesTaken() const override { return file_.BytesTaken(); }
  bool Close() override { return file_.Close(); }
  bool ReaderLeftAfterData() const override { return readerLeft_.load(); }
  int Error() const override { return file_.Error(); }

 private:
  OutputFile file_;
  std::atomic<bool> readerLeft_{false};  // set on the block writer's thread
};

}  // namespace

std::unique_ptr<OutputStream> OpenOutputFile(const std::string& nativePath) {
  auto output = std::make_unique<FileOutput>();
  if (!output->Open(nativePath)) return nullptr;
  return output;
}

std::unique_ptr<OutputStream> OpenStandardOutput() {
  auto output = std::make_unique<StandardOutput>();
  if (!output->Open()) return nullptr;
  return output;
}

}  // namespace rowsmith
