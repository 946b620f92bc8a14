/*
 * Prints the first records of a settings file's run for --preview. RunBatchPreview chooses the
 * part, opens the set-up through a host that asks nothing, asks PreviewRecords for the bytes,
 * warns of CSV hazards and names a part's records on stderr, then writes either the raw bytes or
 * PreviewForTerminal's UTF-8 lines to stdout. PreviewForTerminal splits the bytes at prologueBytes
 * and at each of recordEnds, skipping any byte-order mark.
 */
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
#include "cli/csv_hazard_warning.h"
#include "cli/terminal_host.h"
#include "cli/translation.h"
#include "engine/record_preview.h"
#include "platform/clock.h"
#include "platform/encoding.h"
#include "platform/visible_text.h"

namespace rowsmith {
namespace {

bool WriteAll(std::string_view bytes) {
  // A short write and a failed flush both count as failure; the caller reads errno afterwards.
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) return false;
  return std::fflush(stdout) == 0;
}

// Which records of the run the preview shows, when it is a part's.
std::string PartStatus(RunPart part, RecordRange records) {
  const std::string index = std::to_string(part.index);
  const std::string count = std::to_string(part.count);
  // A part with an empty record range gets its own sentence rather than a first-to-last pair.
  if (records.Count() <= 0) return Tr("Part %1 of %2 holds no records.", {index, count});
  return Tr("The first records of part %1 of %2 (records %3 to %4).",
            {index, count, std::to_string(records.first), std::to_string(records.last)});
}

}  // namespace

std::string PreviewForTerminal(const RecordPreview& preview) {
  const std::string_view bytes = preview.bytes;
  const size_t mark = ByteOrderMark(preview.encoding).size();
  // Each piece is one line without its line end: the header, then the records.
  std::vector<std::string_view> lines;
  // The header lies between the mark and prologueBytes; a prologue holding only the mark gives no
  // header line.
  if (preview.prologueBytes > mark) {
    lines.push_back(bytes.substr(mark, preview.prologueBytes - mark));
  }
  size_t start = preview.prologueBytes;
  // recordEnds are byte offsets where each record ends, so each record runs from the previous end.
  for (size_t end : preview.recordEnds) {
    lines.push_back(bytes.substr(start, end - start));
    start = end;
  }
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    // A cut preview's last line keeps any trailing CR or LF, since that byte is record content,
    // not a line end. For example a whole "a\r\n" prints as "a" then LF.
    const bool whole = !(preview.cut && i + 1 == lines.size());
    while (whole && !line.empty() && (line.back() == '\n' || line.back() == '\r')) {
      line.remove_suffix(1);
    }
    out += VisibleControlChars(ToUtf8Lossy(line, preview.encoding));
    out += '\n';
  }
  return out;
}

int RunBatchPreview(const BatchOptions& options) {
  const PartChoice choice = ChoosePart(options, ProcessEnvironment);
  if (!choice.error.empty()) {
    std::fputs((TerminalLines(choice.error) + "\n").c_str(), stderr);
    return kExitUsage;
  }
  // Messages on stderr; a question is never put but answered as --yes says,
  // and printed with its answer so that the reason shows.
  TerminalHost host(UnaskingTerminal(options, Tr("--preview asks nothing")), stderr, STDIN_FILENO);
  const std::optional<Setup> setup = OpenBatchSetup(options, host);
  if (!setup) return kExitFailed;

  const SystemClock clock;  // unless the set-up or --now fixes the moment
  const RecordPreview preview =
      PreviewRecords(*setup, options.previewRecords.value_or(1), clock, choice.part);
  if (!preview.refusal.empty()) {
    host.ShowMessage(preview.refusal, MessageIcon::Warning);
    return kExitFailed;
  }
  WarnOfCsvHazards(*setup, preview.columns, host);
  if (!choice.part.IsWholeRun()) {
    host.ShowMessage(PartStatus(choice.part, preview.partRecords), MessageIcon::Information);
  }
  // --raw writes the bytes exactly as the file would hold them, byte-order mark and line ends
  // included.
  const std::string shown = options.raw ? preview.bytes : PreviewForTerminal(preview);
  if (!WriteAll(shown)) {
    host.ShowMessage(Tr("cannot write to standard output: %1", {std::strerror(errno)}),
                     MessageIcon::Error);
    return kExitFailed;
  }
  // Said after the output, so it follows the shown lines.
  if (preview.cut) {
    host.ShowMessage(Tr("The records are long: only their first %1 bytes are shown.",
                        {std::to_string(preview.bytes.size())}),
                     MessageIcon::Information);
  }
  return kExitWritten;
}

}  // namespace rowsmith
