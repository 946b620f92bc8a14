/*
 * Turns a RecordPreview's bytes into preview rows. The prologue, less any byte order mark, becomes
 * the header. Each span up to the next entry of recordEnds becomes a record with its line end
 * removed, except a final cut one. Each row keeps its lossy text, the byte count of each unit and
 * its total bytes, and CSV rows also keep where each cell ends. The table gathers, per column, the
 * widest cell in glyph cells (CSV) or bytes (text), the most CSV columns, and whether any text
 * record needs blank cells.
 */
#include "ui/preview/preview_table.h"

#include <algorithm>

#include "ui/preview/character_cells.h"

namespace rowsmith {
namespace {

int CellEnd(const QString& text, int from) {
  const int size = static_cast<int>(text.size());
  int at = from;
  // Example: in "a,b",c the scan stops at the closing quote at 4, so the first cell ends at the
  // comma at 5 and the inner comma is passed over.
  if (at < size && text[at] == u'"') {
    for (++at; at < size; ++at) {
      if (text[at] != u'"') continue;
      if (at + 1 < size && text[at + 1] == u'"') {
        ++at;  // a doubled quote is a quote inside the cell
        continue;
      }
      break;  // the closing quote
    }
  }
  // An unclosed quote leaves at equal to size, so the cell runs to the end of the text.
  const qsizetype comma = text.indexOf(u',', std::min(at, size));
  return comma < 0 ? size : static_cast<int>(comma);
}

int GlyphCellsOf(QStringView text) {
  int cells = 0;
  for (QChar c : text) cells += GlyphCells(c);
  return cells;
}

void Widen(QList<int>& widest, int column, int cells) {
  if (widest.size() <= column) widest.resize(column + 1, 0);
  widest[column] = std::max(widest[column], cells);
}

// One record (or the header line) of `bytes`, its line end left off.
PreviewRow MakeRow(std::string_view bytes, Encoding encoding, bool csv) {
  PreviewRow row;
  row.text = QString::fromStdString(ToUtf8Lossy(bytes, encoding));
  row.cells = CharacterBytes(row.text, bytes, encoding);
  row.bytes = static_cast<qsizetype>(bytes.size());
  if (csv) row.cellEnds = CsvCellEnds(row.text);
  return row;
}

// `record` without its line end; a cut record has none.
std::string_view WithoutLineEnd(std::string_view record, LineEnd lineEnd) {
  const std::string_view end = LineEndBytes(lineEnd);
  if (record.ends_with(end)) record.remove_suffix(end.size());
  return record;
}

}  // namespace

// At least one end is always given: empty text is one empty cell, and "a," gives ends 1 and 2, the
// last cell empty.
QList<int> CsvCellEnds(const QString& text) {
  QList<int> ends;
  for (int from = 0;;) {
    const int end = CellEnd(text, from);
    ends.append(end);
    if (end >= text.size()) return ends;
    from = end + 1;
  }
}

QStringView CsvCell(const PreviewRow& row, int column) {
  if (column >= row.cellEnds.size()) return {};
  const int start = column == 0 ? 0 : row.cellEnds[column - 1] + 1;
  return QStringView(row.text).mid(start, row.cellEnds[column] - start);
}

PreviewTable MakePreviewTable(const RecordPreview& preview, bool csv) {
  PreviewTable table;
  table.csv = csv;
  table.refusal = QString::fromStdString(preview.refusal);
  table.cut = preview.cut;
  table.encoding = preview.encoding;
  table.lineEnd = preview.lineEnd;
  const std::string_view bytes = preview.bytes;
  std::string_view prologue = bytes.substr(0, std::min(preview.prologueBytes, bytes.size()));
  // The mark is dropped from the header text only; records still start at prologueBytes.
  if (prologue.starts_with(ByteOrderMark(preview.encoding))) {
    prologue.remove_prefix(ByteOrderMark(preview.encoding).size());
  }
  if (!prologue.empty()) {
    table.header = MakeRow(WithoutLineEnd(prologue, preview.lineEnd), preview.encoding, csv);
  }
  size_t start = preview.prologueBytes;
  for (size_t index = 0; index < preview.recordEnds.size(); ++index) {
    const size_t end = preview.recordEnds[index];
    // Only the last record can be cut.
    const bool cut = preview.cut && index + 1 == preview.recordEnds.size();
    std::string_view record = bytes.substr(start, end - start);
    if (!cut) record = WithoutLineEnd(record, preview.lineEnd);
    PreviewRow row = MakeRow(record, preview.encoding, csv);
    row.cut = cut;
    if (csv) {
      table.cellColumns = std::max(table.cellColumns, static_cast<int>(row.cellEnds.size()));
      for (int column = 0; column < row.cellEnds.size(); ++column) {
        Widen(table.widestCells, column, GlyphCellsOf(CsvCell(row, column)));
      }
    } else {
      // Text is drawn one cell per byte, so a record's width is its byte count, held within int.
      Widen(table.widestCells, 0, static_cast<int>(std::min<qsizetype>(row.bytes, INT32_MAX)));
      table.spaced = table.spaced || row.bytes > GlyphCellsOf(row.text);
    }
    table.rows.append(std::move(row));
    start = end;
  }
  if (table.header) {
    for (int column = 0; column < table.header->cellEnds.size(); ++column) {
      Widen(table.widestCells, column, GlyphCellsOf(CsvCell(*table.header, column)));
    }
    table.cellColumns =
        std::max(table.cellColumns, static_cast<int>(table.header->cellEnds.size()));
  }
  return table;
}

}  // namespace rowsmith
