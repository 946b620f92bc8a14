#pragma once
// A preview's bytes as the rows of a table: records split where the run ended
// them and decoded from the output encoding, each character's bytes kept for
// the ruler, CSV records split into their cells as a reader splits them. The
// byte-order mark is no character of a record, and a header line is the
// table's header, not a record. Made off the window's thread, so that the
// window only has to show it.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

#include "engine/record_preview.h"
#include "model/output_options.h"
#include "platform/encoding.h"

namespace rowsmith {

struct PreviewRow {
  QString text;         // the record without its line end
  QByteArray cells;     // per UTF-16 unit of `text`: its character's bytes (CharacterBytes)
  QList<int> cellEnds;  // CSV: where each cell ends in `text` (a comma or the end)
  qsizetype bytes = 0;  // its length in the file, without its line end
  bool cut = false;     // the record goes on beyond the preview
};

// A field of a text-with-items line where its widths fix it, for the ruler.
struct RulerField {
  int first = 0;             // its first byte, from 0
  std::optional<int> width;  // none: as long as its value
  QString name;              // "項目番号2（都道府県）"
  QString tip;  // "項目番号2（都道府県）：9〜18バイト目（10バイト）"
};

struct PreviewTable {
  bool csv = false;
  QString refusal;  // what a run would say instead of writing; no rows then
  Encoding encoding = Encoding::Cp932;
  LineEnd lineEnd = LineEnd::CrLf;
  std::optional<PreviewRow> header;  // CSV: the header line, when the file starts with one
  QList<PreviewRow> rows;
  int cellColumns = 0;  // CSV: the most cells in a row
  // Per CSV cell column, the most cells of the preview's font its texts take;
  // for the one text column the longest record in bytes, which it is drawn over.
  QList<int> widestCells;
  // Text: some character takes more bytes than its glyph takes cells, so
  // blank cells follow it (UTF-8, EUC-JP's half-width kana).
  bool spaced = false;
  bool cut = false;          // the last row is cut (see RecordPreview::cut)
  QList<RulerField> fields;  // text with items: the fields the widths fix
  QString warning;           // what in the set-up makes the file unreadable
};

PreviewTable MakePreviewTable(const RecordPreview& preview, bool csv);

// Cells of a CSV record as a reader sees them (RFC 4180): a cell that begins
// with a quote runs to its closing quote, a doubled quote inside it staying in
// it, and on to the next comma; any other cell runs to the next comma. Quotes
// are kept as written. The end of each cell in `text`.
QList<int> CsvCellEnds(const QString& text);

// The cell `column` (0-based) of a CSV row; empty beyond its last cell.
QStringView CsvCell(const PreviewRow& row, int column);

}  // namespace rowsmith
