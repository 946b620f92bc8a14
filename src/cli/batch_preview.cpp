#include "cli/batch_preview.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "cli/batch_run.h"
#include "cli/batch_setup.h"
#include "cli/run_clock.h"
#include "cli/terminal_host.h"
#include "engine/record_preview.h"
#include "platform/encoding.h"

namespace rowsmith {
namespace {

bool WriteAll(std::string_view bytes) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) return false;
  return std::fflush(stdout) == 0;
}

// Which records of the run the preview shows, when it is a part's.
std::string PartStatus(RunPart part, RecordRange records) {
  const std::string name = "パート" + std::to_string(part.index) + "/" + std::to_string(part.count);
  if (records.Count() <= 0) return name + "にはレコードがありません。";
  return name + "（レコード" + std::to_string(records.first) + "〜" + std::to_string(records.last) +
         "）の先頭のレコードです。";
}

}  // namespace

std::string PreviewForTerminal(const RecordPreview& preview) {
  const std::string_view bytes = preview.bytes;
  const size_t mark = ByteOrderMark(preview.encoding).size();
  // Each piece is one line without its line end: the header, then the records.
  std::vector<std::string_view> lines;
  if (preview.prologueBytes > mark) {
    lines.push_back(bytes.substr(mark, preview.prologueBytes - mark));
  }
  size_t start = preview.prologueBytes;
  for (size_t end : preview.recordEnds) {
    lines.push_back(bytes.substr(start, end - start));
    start = end;
  }
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    const bool whole = !(preview.cut && i + 1 == lines.size());
    while (whole && !line.empty() && (line.back() == '\n' || line.back() == '\r')) {
      line.remove_suffix(1);
    }
    out += ToUtf8Lossy(line, preview.encoding);
    out += '\n';
  }
  return out;
}

int RunBatchPreview(const BatchOptions& options) {
  const PartChoice choice = ChoosePart(options, std::getenv("JOB_COMPLETION_INDEX"));
  if (!choice.error.empty()) {
    std::fprintf(stderr, "rowsmith-batch: %s\n", choice.error.c_str());
    return kExitUsage;
  }
  // Messages on stderr; a question is never put but answered as --yes says,
  // and printed with its answer so that the reason shows.
  TerminalHost host(UnaskingTerminal(options, "--preview asks nothing"), stderr, STDIN_FILENO);
  const std::optional<Setup> setup = OpenBatchSetup(options, host);
  if (!setup) return kExitFailed;

  const RunClock clock(options.now);
  const RecordPreview preview =
      PreviewRecords(*setup, options.previewRecords.value_or(1), clock.Get(), choice.part);
  if (!preview.refusal.empty()) {
    host.ShowMessage(preview.refusal, MessageIcon::Warning);
    return kExitFailed;
  }
  if (!choice.part.IsWholeRun()) {
    host.ShowMessage(PartStatus(choice.part, preview.partRecords), MessageIcon::Information);
  }
  const std::string shown = options.raw ? preview.bytes : PreviewForTerminal(preview);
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
