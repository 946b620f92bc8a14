#include "ui/preview/preview_model.h"

#include "ui/common/qt_text.h"
#include "ui/preview/preview_texts.h"

namespace rowsmith {
namespace {

QString Shortened(QStringView text) {
  if (text.size() <= PreviewModel::kMaxShownChars) return text.toString();
  return text.first(PreviewModel::kMaxShownChars).toString() + u'…';
}

QString LengthText(const PreviewRow& row) {
  const QString bytes = QString::number(row.bytes);
  return row.cut ? ToQString(preview_text::kAtLeastBytes).arg(bytes) : bytes;
}

}  // namespace

void PreviewModel::SetTable(std::shared_ptr<const PreviewTable> table) {
  beginResetModel();
  table_ = std::move(table);
  endResetModel();
}

int PreviewModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_->rows.size());
}

int PreviewModel::columnCount(const QModelIndex& parent) const {
  if (parent.isValid() || table_->rows.isEmpty()) return 0;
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
  if (role != Qt::DisplayRole) return {};
  return Shortened(table_->csv ? CsvCell(row, index.column() - 1) : QStringView(row.text));
}

QVariant PreviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical) {
    return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
  }
  if (section == 0) {
    if (role == Qt::DisplayRole) return ToQString(preview_text::kBytesHeader);
    if (role == Qt::ToolTipRole) return ToQString(preview_text::kBytesHeaderTip);
    return {};
  }
  if (role != Qt::DisplayRole) return {};
  // Text layouts draw a ruler of byte positions there (PreviewRuler).
  return table_->csv ? QVariant(section) : QVariant(ToQString(preview_text::kLineHeader));
}

QString PreviewText(const PreviewTable& table) {
  QString text;
  for (const PreviewRow& row : table.rows) {
    text += row.text;
    text += u'\n';
  }
  return text;
}

}  // namespace rowsmith
