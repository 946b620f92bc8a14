// The two count boxes: the counts they hold, the item-number list that follows
// the item count, and the size estimate with its one-terabyte limit.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <optional>

#include "engine/size_estimate.h"
#include "engine/value_sizes.h"
#include "model/messages.h"
#include "model/record_formats.h"
#include "ui/common/qt_text.h"
#include "ui/main_dialog/control_ids.h"
#include "ui/main_dialog/item_editor.h"
#include "ui/main_dialog/main_dialog.h"

namespace rowsmith {

namespace {

// The sizes of a line of the window's set-up, when the values fix them.
std::optional<LineSizes> SizesOfLine(const GenSettings& settings, const Clock& clock,
                                     int64_t samples) {
  const RecordFormat* format = FormatOfGenType(settings.setup.genType);
  if (!format) return std::nullopt;
  return LineSizes::Of(*format, settings.nItemCount(), settings.setup.items, settings.setup.options,
                       clock, settings.nRecordCount(), samples);
}

}  // namespace

void CROWSMITHDlg::UpdateSizeEstimate() {
  emit SetupChanged();
  // Items of the types after the seventeen are sized by what they write; a
  // set-up without them keeps the formulas the window has always shown.
  const std::optional<LineSizes> sizes = SizesOfLine(settings_, clock_, kEstimateSamples);
  estimatedFromValues_ = sizes.has_value();
  if (sizes ? sizes->ExceedsLimit(settings_.nRecordCount())
            : ExceedsSizeLimit(settings_.nRecordCount(), settings_.nItemCount())) {
    ShowWarning(msg::kSizeOverLimit);
    Edit(id::kSizeEstimate)->setText(ToQString(msg::kSizeOverText));
    return;
  }
  const EstimateKind kind = EstimateKindOf(
      IsChecked(id::kFormatCsv), IsChecked(id::kFormatText) && IsChecked(id::kModeTextItems));
  const int64_t bytes = sizes
                            ? sizes->Estimate(settings_.nRecordCount())
                            : EstimateSize(kind, settings_.nRecordCount(), settings_.nItemCount());
  Edit(id::kSizeEstimate)->setText(QString::fromStdString(FormatSizeEstimate(bytes)));
}

void CROWSMITHDlg::UpdateSizeEstimateOfValues() {
  if (estimatedFromValues_ || SizesOfLine(settings_, clock_, 0)) {
    UpdateSizeEstimate();
  }
}

void CROWSMITHDlg::OnItemCountChange() {
  QComboBox* itemNo = Combo(id::kItemNo);
  itemNo->clear();
  const int32_t length = ItemNumberListLength(settings_.nItemCount());
  QStringList numbers;
  numbers.reserve(length);
  for (int32_t n = 1; n <= length; ++n) numbers.append(QString::number(n));
  itemNo->addItems(numbers);
  itemNo->setCurrentIndex(length > 0 ? 0 : -1);
  if (length == 0) itemNo->setEditText(QString());
  UpdateSizeEstimate();
}

}  // namespace rowsmith
