/*
 * Serves a shared, unchanging PreviewTable to Qt views. Column 0 holds each record's byte length,
 * right-aligned and given as a lower bound for a cut record; the rest hold CSV cells or the one
 * text line. SetTable swaps the table inside a model reset so views let go of old indexes. Shown
 * texts are shortened to kMaxShownChars with an ellipsis, while PreviewText joins them whole.
 * Encoding and line end are named by running the table's values through an otherwise default
 * OutputOptions and the option words.
 */
#include "ui/preview/preview_model.h"

#include "model/output_options.h"
#include "ui/common/option_words.h"
#include "ui/common/qt_text.h"
#include "ui/preview/preview_texts.h"

namespace rowsmith {
namespace {

QString Shortened(QStringView text) {
  // Example: 2001 characters show as the first 2000 followed by "…".
  if (text.size() <= PreviewModel::kMaxShownChars) return text.toString();
  return text.first(PreviewModel::kMaxShownChars).toString() + u'…';
}

QString LengthText(const PreviewRow& row) {
  const QString bytes = QString::number(row.bytes);
  return row.cut ? ToQString(preview_text::kAtLeastBytes).arg(bytes) : bytes;
}

QString OptionText(const PreviewTable& table, std::string_view key) {
  OutputOptions options;
  options.encoding = table.encoding;
  options.lineEnd = table.lineEnd;
  return ToQString(OptionWordText(key, OptionValueText(options, key)));
}

QString EncodingText(const PreviewTable& table) {
  return OptionText(table, "encoding");
}

QString LineEndText(const PreviewTable& table) {
  return OptionText(table, "line_end");
}

}  // namespace

void PreviewModel::SetTable(std::shared_ptr<const PreviewTable> table) {
  beginResetModel();
  table_ = std::move(table);
  endResetModel();
}

int PreviewModel::rowCount(const QModelIndex& parent) const {
  // table_ starts as an empty table, so the counts work before any SetTable.
  return parent.isValid() ? 0 : static_cast<int>(table_->rows.size());
}

int PreviewModel::columnCount(const QModelIndex& parent) const {
  // A table with neither rows nor a header has no columns at all.
  if (parent.isValid() || (table_->rows.isEmpty() && !table_->header)) return 0;
  // Example: a CSV table of 3 cell columns has 4 columns; a text table always has 2.
  return 1 + (table_->csv ? table_->cellColumns : 1);
}

QVariant PreviewModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const PreviewRow& row = table_->rows[index.row()];
  if (index.column() == 0) {
    if (role == Qt::DisplayRole) return LengthText(row);
    if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
  }
  // Only text tables give cell counts; CSV rows return nothing for this role.
  if (role == kCellsRole && !table_->csv) return row.cells;
  if (role != Qt::DisplayRole) return {};
  return Shortened(table_->csv ? CsvCell(row, index.column() - 1) : QStringView(row.text));
}

QVariant PreviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical) {
    return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
  }
  if (section == 0) {
    if (role == Qt::DisplayRole) return ToQString(preview_text::kBytesHeader);
    if (role == Qt::ToolTipRole) {
      return ToQString(preview_text::kBytesHeaderTip)
          .arg(EncodingText(*table_), LineEndText(*table_));
    }
    return {};
  }
  if (!table_->csv) {
    // Text layouts draw a ruler of byte positions there (PreviewRuler).
    return role == Qt::DisplayRole ? QVariant(ToQString(preview_text::kLineHeader)) : QVariant();
  }
  if (!table_->header) return role == Qt::DisplayRole ? QVariant(section) : QVariant();
  if (role == Qt::DisplayRole) {
    // The header cell is one section to the left because column 0 is the byte length.
    return QString::number(section) + u'\n' + Shortened(CsvCell(*table_->header, section - 1));
  }
  if (role == Qt::ToolTipRole) return ToQString(preview_text::kHeaderCellTip).arg(section);
  return {};
}

QString PreviewText(const PreviewTable& table) {
  QString text;
  if (table.header) text += table.header->text + u'\n';
  for (const PreviewRow& row : table.rows) {
    text += row.text;
    text += u'\n';
  }
  return text;
}

QString ShapeText(const PreviewTable& table) {
  return ToQString(preview_text::kShape).arg(EncodingText(table), LineEndText(table));
}

}  // namespace rowsmith
