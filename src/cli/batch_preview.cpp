#include "cli/batch_preview.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "cli/batch_run.h"
#include "engine/record_preview.h"
#include "platform/clock.h"
#include "platform/cp932.h"
#include "settings/settings_file.h"

namespace rowsmith {
namespace {

void PrintLine(std::string_view text) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

// Messages on stderr; questions are never put to the user but answered as
// --yes says, and printed with their answer so that the reason shows.
class PreviewPrompt final : public Prompt {
 public:
  explicit PreviewPrompt(bool assumeYes) : assumeYes_(assumeYes) {}

  void ShowMessage(std::string_view text, MessageIcon) override { PrintLine(text); }
  bool AskYesNo(std::string_view text) override {
    PrintLine(std::string(text) + (assumeYes_
                                       ? " [y/N] y (--yes)"
                                       : " [y/N] n (--preview asks nothing; --yes answers Yes)"));
    return assumeYes_;
  }

 private:
  bool assumeYes_;
};

bool WriteAll(std::string_view bytes) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) return false;
  return std::fflush(stdout) == 0;
}

}  // namespace

std::string PreviewForTerminal(std::string_view cp932) {
  std::string utf8 = Cp932ToUtf8Lossy(cp932);
  std::string out;
  out.reserve(utf8.size());
  for (size_t at = 0; at < utf8.size(); ++at) {
    if (utf8[at] == '\r' && at + 1 < utf8.size() && utf8[at + 1] == '\n') continue;
    out += utf8[at];
  }
  return out;
}

int RunBatchPreview(const BatchOptions& options) {
  PreviewPrompt prompt(options.assumeYes);
  std::optional<OpenedSettings> opened = OpenSettingsFile(options.settingsPath, prompt);
  if (!opened) return kExitFailed;
  Setup setup;  // a freshly started window's set-up
  ApplyOpenedSettings(*opened, setup);

  SystemClock clock;
  const RecordPreview preview = PreviewRecords(setup, options.previewRecords.value_or(1), clock);
  if (!preview.refusal.empty()) {
    PrintLine(preview.refusal);
    return kExitFailed;
  }
  const std::string shown = options.raw ? preview.bytes : PreviewForTerminal(preview.bytes);
  if (!WriteAll(shown)) {
    std::fprintf(stderr, "rowsmith-batch: 標準出力に書き込めませんでした: %s\n",
                 std::strerror(errno));
    return kExitFailed;
  }
  if (preview.cut) {
    std::fprintf(stderr,
                 "rowsmith-batch: レコードが長いため、先頭の%zuバイトまでを表示しました。\n",
                 preview.bytes.size());
  }
  return kExitWritten;
}

}  // namespace rowsmith
