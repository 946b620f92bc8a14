#pragma once
// The preview table for a QTableView: the length of each record in bytes, then
// its cells (CSV) or its line (text). A CSV header line heads the columns.
// Very long texts are shown shortened; the copy button copies them whole.
#include <QAbstractTableModel>
#include <memory>

#include "ui/preview/preview_table.h"

namespace rowsmith {

class PreviewModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  // Characters a cell shows at most before "…".
  static constexpr int kMaxShownChars = 2000;
  // A text record's CharacterBytes, for drawing it under the ruler.
  static constexpr int kCellsRole = Qt::UserRole + 1;

  using QAbstractTableModel::QAbstractTableModel;

  void SetTable(std::shared_ptr<const PreviewTable> table);
  const PreviewTable& Table() const { return *table_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::shared_ptr<const PreviewTable> table_ = std::make_shared<PreviewTable>();
};

// The shown lines as plain text, the header line first when there is one:
// one line per record, ending in a line feed.
QString PreviewText(const PreviewTable& table);

// "UTF-8、改行 LF": the encoding and line end of a table, as the 出力オプション
// dialog says them.
QString ShapeText(const PreviewTable& table);

}  // namespace rowsmith
