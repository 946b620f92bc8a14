#pragma once
// A preview's bytes as the rows of a table: records split at CR LF and decoded
// from code page 932, CSV records split into their cells. Made off the window's
// thread, so that the window only has to show it.
#include <QList>
#include <QString>
#include <QStringView>

#include "engine/record_preview.h"

namespace rowsmith {

struct PreviewRow {
  QString text;         // the record without its line end
  QList<int> cellEnds;  // CSV: where each cell ends in `text` (a comma or the end)
  qsizetype bytes = 0;  // its length in the file, without CR LF
  bool cut = false;     // the record goes on beyond the preview
};

struct PreviewTable {
  bool csv = false;
  QString refusal;  // what a run would say instead of writing; no rows then
  QList<PreviewRow> rows;
  int cellColumns = 0;     // CSV: the most cells in a row
  QList<int> widestBytes;  // per CSV cell column, or the one text column: the most bytes in it
  bool cut = false;        // the last row is cut (see RecordPreview::cut)
};

PreviewTable MakePreviewTable(const RecordPreview& preview, bool csv);

// Cells of a CSV record as a reader sees them: a cell that begins with a quote
// runs to a quote followed by a comma or the end, so commas inside quotes stay
// in the cell; quotes are kept as written. The end of each cell in `text`.
QList<int> CsvCellEnds(const QString& text);

// The cell `column` (0-based) of a CSV row; empty beyond its last cell.
QStringView CsvCell(const PreviewRow& row, int column);

}  // namespace rowsmith
