#include "engine/byte_sink.h"

#include "platform/file_io.h"

namespace rowsmith {
namespace {

class FileOutput final : public OutputStream {
 public:
  bool Open(const std::string& nativePath) { return file_.OpenForWrite(nativePath); }
  bool Write(const char* data, size_t size) override { return file_.WriteAll(data, size); }
  bool Close() override { return file_.Close(); }

 private:
  OutputFile file_;
};

}  // namespace

std::unique_ptr<OutputStream> OpenOutputFile(const std::string& nativePath) {
  auto output = std::make_unique<FileOutput>();
  if (!output->Open(nativePath)) return nullptr;
  return output;
}

}  // namespace rowsmith
