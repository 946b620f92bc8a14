#include "cli/batch_layout.h"

#include <unistd.h>

#include <cstdio>

#include "cli/batch_run.h"
#include "cli/batch_setup.h"
#include "cli/run_clock.h"
#include "cli/terminal_host.h"
#include "cli/translation.h"
#include "engine/run_checks.h"
#include "model/gen_type.h"
#include "model/type_catalogue.h"
#include "platform/cp932.h"
#include "platform/visible_text.h"

namespace rowsmith {
namespace {

std::string Padded(std::string text, size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string NumberOrDash(const std::optional<int64_t>& number) {
  return number ? std::to_string(*number) : "-";
}

}  // namespace

std::string LayoutText(const Setup& setup, const RecordLayout& layout) {
  std::string text = "  ITEM    OFFSET     WIDTH  TYPE\n";
  for (const LayoutField& field : layout.fields) {
    const ItemDef& item = setup.items.At(field.itemIndex);
    const TypeInfo* type = item.inertType ? nullptr : FindType(item.nTypeNo);
    text +=
        Padded(std::to_string(field.position), 6) + Padded(NumberOrDash(field.offset), 10) +
        Padded(NumberOrDash(field.width), 10) + "  " +
        (type ? std::string(type->name) : VisibleControlChars(Cp932ToUtf8Lossy(item.szTypeName))) +
        '\n';
  }
  text += layout.lineBytes
              ? Tr("Every line is %1 bytes before its line end; offsets count from 0.",
                   {std::to_string(*layout.lineBytes)})
              : Tr("Lines vary in length: items without a width take as many bytes as their "
                   "value ('-'); offsets count from 0.");
  text += '\n';
  return text;
}

int RunBatchLayout(const BatchOptions& options) {
  TerminalHost host(UnaskingTerminal(options, Tr("--layout asks nothing")), stderr, STDIN_FILENO);
  const std::optional<Setup> opened = OpenBatchSetup(options, host);
  if (!opened) return kExitFailed;
  const Setup& setup = *opened;
  if (setup.genType != GEN_TEXT_ITEMS) {
    host.ShowMessage(Tr("--layout is for text with items only (\"テキスト形式のオプション指定\", "
                        "fixed widths)."),
                     MessageIcon::Warning);
    return kExitFailed;
  }
  const RunClock clock(options.now);
  const SetupCheck check = CheckRunSetup(setup, clock.Get());
  if (check.refusal) {
    host.ShowMessage(check.refusal->message, MessageIcon::Warning);
    return kExitFailed;
  }
  const std::string text = LayoutText(setup, RecordLayoutOf(setup, check.columns));
  std::fwrite(text.data(), 1, text.size(), stdout);
  return std::fflush(stdout) == 0 ? kExitWritten : kExitFailed;
}

}  // namespace rowsmith
