#include "ui/preview/preview_table.h"

#include <algorithm>

#include "platform/cp932.h"
#include "ui/preview/visible_text.h"

namespace rowsmith {
namespace {

int CellEnd(const QString& text, int from) {
  const int size = static_cast<int>(text.size());
  if (from < size && text[from] == u'"') {
    for (int at = from + 1; at < size; ++at) {
      if (text[at] == u'"' && (at + 1 == size || text[at + 1] == u',')) return at + 1;
    }
    return size;
  }
  const qsizetype comma = text.indexOf(u',', from);
  return comma < 0 ? size : static_cast<int>(comma);
}

// Cells hold CP932 bytes; a comma or quote is one byte and never the second
// byte of a double-byte character, so cells split the same in bytes and in text.
int Cp932Bytes(QStringView text) {
  int bytes = 0;
  for (QChar c : text) bytes += CellsOf(c);
  return bytes;
}

void Widen(QList<int>& widest, int column, int bytes) {
  if (widest.size() <= column) widest.resize(column + 1, 0);
  widest[column] = std::max(widest[column], bytes);
}

}  // namespace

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
  const std::string_view bytes = preview.bytes;
  for (size_t start = 0; start < bytes.size();) {
    size_t end = bytes.find("\r\n", start);
    const bool whole = end != std::string_view::npos;
    if (!whole) end = bytes.size();
    PreviewRow row;
    row.text = QString::fromStdString(Cp932ToUtf8Lossy(bytes.substr(start, end - start)));
    row.bytes = static_cast<qsizetype>(end - start);
    row.cut = !whole;
    if (csv) {
      row.cellEnds = CsvCellEnds(row.text);
      table.cellColumns = std::max(table.cellColumns, static_cast<int>(row.cellEnds.size()));
      for (int column = 0; column < row.cellEnds.size(); ++column) {
        Widen(table.widestBytes, column, Cp932Bytes(CsvCell(row, column)));
      }
    } else {
      Widen(table.widestBytes, 0, static_cast<int>(std::min<qsizetype>(row.bytes, INT32_MAX)));
    }
    table.rows.append(std::move(row));
    start = whole ? end + 2 : end;
  }
  return table;
}

}  // namespace rowsmith
