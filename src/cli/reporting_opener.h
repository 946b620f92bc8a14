#pragma once
// Opens the run's output as the run would and notes the system's reason when
// opening, a write or the close fails, so the message can say why.
#include <string>

#include "cli/failure_reason.h"
#include "engine/byte_sink.h"

namespace rowsmith {

class ReportingOpener final : public OutputOpener {
 public:
  // `reasons` outlives the streams opened.
  explicit ReportingOpener(FailureReason& reasons) : reasons_(reasons) {}

  std::unique_ptr<OutputStream> Open(const std::string& nativePath) const override;
  std::unique_ptr<OutputStream> OpenStandardOutput() const override;

 private:
  std::unique_ptr<OutputStream> Watched(std::unique_ptr<OutputStream> stream,
                                        const std::string& name) const;

  FailureReason& reasons_;
};

}  // namespace rowsmith
