#include "cli/batch_preview.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "cli/batch_run.h"
#include "cli/run_clock.h"
#include "cli/terminal_host.h"
#include "engine/record_preview.h"
#include "platform/cp932.h"
#include "settings/settings_file.h"

namespace rowsmith {
namespace {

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
  // Messages on stderr; a question is never put but answered as --yes says,
  // and printed with its answer so that the reason shows.
  TerminalSettings terminal;
  terminal.assumeYes = options.assumeYes;
  terminal.unaskedReason = "--preview asks nothing";
  TerminalHost host(terminal, stderr, STDIN_FILENO);

  std::optional<OpenedSettings> opened = OpenSettingsFile(options.settingsPath, host);
  if (!opened) return kExitFailed;
  Setup setup;  // a freshly started window's set-up
  ApplyOpenedSettings(*opened, setup);
  if (options.seed) setup.options.seed = *options.seed;

  const RunClock clock(options.now);
  const RecordPreview preview =
      PreviewRecords(setup, options.previewRecords.value_or(1), clock.Get());
  if (!preview.refusal.empty()) {
    host.ShowMessage(preview.refusal, MessageIcon::Warning);
    return kExitFailed;
  }
  const std::string shown = options.raw ? preview.bytes : PreviewForTerminal(preview.bytes);
  if (!WriteAll(shown)) {
    host.ShowMessage("標準出力に書き込めませんでした: " + std::string(std::strerror(errno)),
                     MessageIcon::Error);
    return kExitFailed;
  }
  if (preview.cut) {
    host.ShowMessage("レコードが長いため、先頭の" + std::to_string(preview.bytes.size()) +
                         "バイトまでを表示しました。",
                     MessageIcon::Information);
  }
  return kExitWritten;
}

}  // namespace rowsmith
