// The two count boxes: the counts they hold, the item-number list that follows
// the item count, and the size estimate with its one-terabyte limit.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include "engine/size_estimate.h"
#include "model/messages.h"
#include "ui/common/qt_text.h"
#include "ui/main_dialog/control_ids.h"
#include "ui/main_dialog/item_editor.h"
#include "ui/main_dialog/main_dialog.h"

namespace rowsmith {

void CROWSMITHDlg::UpdateSizeEstimate() {
  settings_.nRecordCount = ReadCount(id::kRecordCount);
  emit SetupChanged();
  if (ExceedsSizeLimit(settings_.nRecordCount, settings_.nItemCount)) {
    ShowWarning(msg::kSizeOverLimit);
    Edit(id::kSizeEstimate)->setText(ToQString(msg::kSizeOverText));
    return;
  }
  const EstimateKind kind = EstimateKindOf(
      IsChecked(id::kFormatCsv), IsChecked(id::kFormatText) && IsChecked(id::kModeTextItems));
  const int64_t bytes = EstimateSize(kind, settings_.nRecordCount, settings_.nItemCount);
  Edit(id::kSizeEstimate)->setText(QString::fromStdString(FormatSizeEstimate(bytes)));
}

void CROWSMITHDlg::OnItemCountChange() {
  settings_.nItemCount = ReadCount(id::kItemCount);
  QComboBox* itemNo = Combo(id::kItemNo);
  itemNo->clear();
  const int32_t length = ItemNumberListLength(settings_.nItemCount);
  QStringList numbers;
  numbers.reserve(length);
  for (int32_t n = 1; n <= length; ++n) numbers.append(QString::number(n));
  itemNo->addItems(numbers);
  itemNo->setCurrentIndex(length > 0 ? 0 : -1);
  if (length == 0) itemNo->setEditText(QString());
  UpdateSizeEstimate();
}

}  // namespace rowsmith
