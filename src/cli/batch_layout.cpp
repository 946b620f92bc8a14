/*
 * Turns a settings file's fixed-width record layout into printed text for --layout. RunBatchLayout
 * opens the set-up through a host that asks nothing, refuses any format without fixed widths, runs
 * the run checks to get the columns, and passes RecordLayoutOf's result to LayoutText. LayoutText
 * first resolves each field's column name and type name to UTF-8, then renders one of three forms:
 * an aligned table counted from 1, CSV, or JSON with positions both from 0 and from 1. An absent
 * number prints as "-" in the table, as nothing in CSV and as null in JSON.
 */
#include "cli/batch_layout.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "cli/batch_run.h"
#include "cli/batch_setup.h"
#include "cli/terminal_host.h"
#include "cli/translation.h"
#include "engine/column_plan.h"
#include "engine/run_checks.h"
#include "model/record_formats.h"
#include "platform/clock.h"
#include "platform/cp932.h"
#include "platform/visible_text.h"
#include "types/type_catalogue.h"

namespace rowsmith {
namespace {

// What each format prints of one field (UTF-8).
struct FieldWords {
  // A reference into the RecordLayout given to LayoutText, so a FieldWords must not outlive that
  // layout.
  const LayoutField& field;
  std::string name;  // the column's name, as a header line gives it
  std::string type;
};

FieldWords WordsOf(const Setup& setup, const LayoutField& field) {
  const ItemDef& item = setup.items.At(field.itemIndex);
  // An inert item skips the catalogue; it, and any type number FindType does not find, falls back
  // to the item's stored code page 932 type name.
  const TypeInfo* type = item.inertType ? nullptr : FindType(item.nTypeNo);
  return {field, Cp932ToUtf8Lossy(ColumnNameOf(item)),
          type ? std::string(type->name) : Cp932ToUtf8Lossy(item.szTypeName)};
}

std::string NumberOr(const std::optional<int64_t>& number, std::string_view none) {
  return number ? std::to_string(*number) : std::string(none);
}

// Terminal columns of a UTF-8 text: two for a wide character, one for ASCII
// and half-width kana (U+FF61 to U+FF9F).
size_t ColumnsOf(std::string_view utf8) {
  size_t columns = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if ((byte & 0xC0) == 0x80) continue;  // a trailing byte
    // Half-width kana U+FF61 to U+FF9F are encoded as EF BD A1 to EF BE 9F, so a lead byte EF
    // followed by BD or BE marks them. For example "ｱ" (EF BD B1) counts 1, "あ" (E3 81 82) counts
    // 2 and "A" counts 1.
    const bool halfKana = byte == 0xEF && i + 1 < utf8.size() &&
                          (static_cast<unsigned char>(utf8[i + 1]) == 0xBD ||
                           static_cast<unsigned char>(utf8[i + 1]) == 0xBE);
    columns += byte >= 0xE0 && !halfKana ? 2 : 1;
  }
  return columns;
}

std::string RightAligned(std::string text, size_t width) {
  // Pads by bytes, which equal terminal columns only for the ASCII headings and numbers it is
  // given.
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string LayoutAsText(const std::vector<FieldWords>& fields, const RecordLayout& layout) {
  // The TYPE column is as wide as its heading or its widest type name, measured after control
  // characters are made visible, so typeColumns minus any shown type's width cannot go below zero
  // and the NAME column lines up.
  size_t typeColumns = std::string_view("TYPE").size();
  for (const FieldWords& words : fields) {
    typeColumns = std::max(typeColumns, ColumnsOf(VisibleControlChars(words.type)));
  }
  auto row = [&](std::string item, std::string first, std::string last, std::string length,
                 const std::string& type, const std::string& name) {
    const std::string shownType = VisibleControlChars(type);
    // Widths are 6 for the item number and 8 for each byte figure; only the last column, the name,
    // is left unpadded.
    return RightAligned(std::move(item), 6) + RightAligned(std::move(first), 8) +
           RightAligned(std::move(last), 8) + RightAligned(std::move(length), 8) + "  " +
           shownType + std::string(typeColumns - ColumnsOf(shownType), ' ') + "  " +
           VisibleControlChars(name) + '\n';
  };
  // The heading goes through the same row builder so that it aligns with the records.
  std::string text = row("ITEM", "FIRST", "LAST", "LENGTH", "TYPE", "NAME");
  for (const FieldWords& words : fields) {
    const LayoutField& field = words.field;
    text +=
        row(std::to_string(field.position), NumberOr(field.FirstByte(), "-"),
            NumberOr(field.LastByte(), "-"), NumberOr(field.width, "-"), words.type, words.name);
  }
  text +=
      Tr("Bytes are counted from 1, as the preview's ruler counts them: FIRST and LAST are an "
         "item's first and last byte, both included (its offset from 0 is FIRST - 1).");
  text += '\n';
  // lineBytes is absent when some item has no width; the note then explains the "-" entries
  // instead of giving a line length.
  text +=
      layout.lineBytes
          ? Tr("Every line is %1 bytes before its line end.", {std::to_string(*layout.lineBytes)})
          : Tr("Lines vary in length: items without a width take as many bytes as their "
               "value ('-').");
  text += '\n';
  return text;
}

// A CSV field: quoted when it holds a comma or a quote, quotes doubled.
std::string CsvField(const std::string& text) {
  // Text without a comma or quote goes out bare; for example a"b becomes "a""b". Callers pass text
  // through VisibleControlChars first.
  if (text.find_first_of(",\"") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + '"';
}

std::string LayoutAsCsv(const std::vector<FieldWords>& fields) {
  // start_0 and end_0 come from offset and End(), start_1 and end_1 from FirstByte() and
  // LastByte(); an absent value leaves its field empty.
  std::string text = "item,name,type,start_0,end_0,start_1,end_1,length\n";
  for (const FieldWords& words : fields) {
    const LayoutField& field = words.field;
    text += std::to_string(field.position) + ',' + CsvField(VisibleControlChars(words.name)) + ',' +
            CsvField(VisibleControlChars(words.type)) + ',' + NumberOr(field.offset, "") + ',' +
            NumberOr(field.End(), "") + ',' + NumberOr(field.FirstByte(), "") + ',' +
            NumberOr(field.LastByte(), "") + ',' + NumberOr(field.width, "") + '\n';
  }
  return text;
}

// A JSON string; control characters escaped, so that none reaches a terminal.
std::string JsonString(std::string_view text) {
  std::string json = "\"";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (byte < 0x20 || byte == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      json += escaped;
    } else {
      json += c;
    }
  }
  return json + '"';
}

std::string LayoutAsJson(const Setup& setup, const std::vector<FieldWords>& fields,
                         const RecordLayout& layout) {
  // encoding and line_end are the option values as a settings file writes them; line_bytes is null
  // when lines vary.
  std::string text =
      "{\n  \"encoding\": " + JsonString(OptionValueText(setup.options, "encoding")) +
      ",\n  \"line_end\": " + JsonString(OptionValueText(setup.options, "line_end")) +
      ",\n  \"line_bytes\": " + NumberOr(layout.lineBytes, "null") + ",\n  \"fields\": [";
  for (size_t i = 0; i < fields.size(); ++i) {
    const LayoutField& field = fields[i].field;
    // A comma goes before every entry but the first, so the JSON has no trailing comma.
    text += std::string(i ? "," : "") + "\n    {\"item\": " + std::to_string(field.position) +
            ", \"name\": " + JsonString(fields[i].name) +
            ", \"type\": " + JsonString(fields[i].type) +
            ", \"start_0\": " + NumberOr(field.offset, "null") +
            ", \"end_0\": " + NumberOr(field.End(), "null") +
            ", \"start_1\": " + NumberOr(field.FirstByte(), "null") +
            ", \"end_1\": " + NumberOr(field.LastByte(), "null") +
            ", \"length\": " + NumberOr(field.width, "null") + "}";
  }
  // No fields gives "[]" on one line rather than an empty bracketed block.
  text += fields.empty() ? "]\n}\n" : "\n  ]\n}\n";
  return text;
}

}  // namespace

std::string LayoutText(const Setup& setup, const RecordLayout& layout, LayoutFormat format) {
  std::vector<FieldWords> fields;
  for (const LayoutField& field : layout.fields) fields.push_back(WordsOf(setup, field));
  // Text breaks out of the switch, so any format value not matched above also gets the table.
  switch (format) {
    case LayoutFormat::Csv:
      return LayoutAsCsv(fields);
    case LayoutFormat::Json:
      return LayoutAsJson(setup, fields, layout);
    case LayoutFormat::Text:
      break;
  }
  return LayoutAsText(fields, layout);
}

int RunBatchLayout(const BatchOptions& options) {
  // Messages go to stderr; stdout carries only the layout.
  TerminalHost host(UnaskingTerminal(options, Tr("--layout asks nothing")), stderr, STDIN_FILENO);
  const std::optional<Setup> opened = OpenBatchSetup(options, host);
  if (!opened) return kExitFailed;
  const Setup& setup = *opened;
  // A set-up without a format is refused here too, not only one whose format lacks fixed widths.
  if (const RecordFormat* format = FormatOf(setup); !format || !format->fixedWidths) {
    host.ShowMessage(Tr("--layout is for text with items only (\"テキスト形式のオプション指定\", "
                        "fixed widths)."),
                     MessageIcon::Warning);
    return kExitFailed;
  }
  const SystemClock clock;  // unless the set-up or --now fixes the moment
  // The check supplies the columns the layout is computed from; a refusal stops before anything is
  // printed.
  const SetupCheck check = CheckRunSetup(setup, clock);
  if (check.refusal) {
    host.ShowMessage(check.refusal->message, MessageIcon::Warning);
    return kExitFailed;
  }
  const std::string text =
      LayoutText(setup, RecordLayoutOf(setup, check.columns), options.layoutFormat);
  std::fwrite(text.data(), 1, text.size(), stdout);
  // A failed flush, such as a closed pipe or full disk, turns into a failure status.
  return std::fflush(stdout) == 0 ? kExitWritten : kExitFailed;
}

}  // namespace rowsmith
