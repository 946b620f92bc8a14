/*
 * Shows the first records of the current set-up in a non-modal window that refreshes as the set-up
 * changes. A change goes to RequestRefresh, which marks the table stale and starts the single-shot
 * throttle unless the throttle is already running or a table is being made. The throttle's timeout
 * runs MakeTable on a pool thread with the set-up currentSetup_ returns and the record count. The
 * future watcher passes the result to Show. If the set-up changed while the table was being made,
 * stale_ is still set when the table arrives, so the throttle starts again after it is shown. Show
 * hands the one immutable table to the status label, the ruler, the model and the column sizing;
 * Copy copies what the model holds.
 */
#include "ui/preview/preview_window.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include "engine/record_preview.h"
#include "platform/clock.h"
#include "ui/common/qt_text.h"
#include "ui/common/screen_fit.h"
#include "ui/common/scrolling_content.h"
#include "ui/common/when_exposed.h"
#include "ui/preview/preview_line_delegate.h"
#include "ui/preview/preview_model.h"
#include "ui/preview/preview_ruler.h"
#include "ui/preview/preview_texts.h"
#include "ui/preview/ruler_fields.h"
#include "ui/preview/setup_preview.h"

namespace rowsmith {
namespace {

// Columns sized to their content at most; wider content scrolls in its cell.
constexpr int kMaxCellChars = 60;
// Only this many CSV columns are sized to their content; later columns keep the default width that
// SizeColumns sets.
constexpr int kMaxSizedColumns = 512;
// Measured in digit widths, like every width in SizeColumns.
constexpr int kDefaultCellChars = 15;  // a quoted default cell

// A font in which a double-byte character is exactly two single-byte ones
// wide, so that text columns line up by bytes. (Such fonts do not count as
// fixed-pitch, since their glyphs have two widths.)
QFont PreviewFont(const QFont& base) {
  // The family is named so that a double-byte glyph is two single-byte glyphs wide.
  const QString family = QStringLiteral("Noto Sans Mono CJK JP");
  QFont font(family);
  // Keeps the window's point size; a font sized in pixels reports no point size, so it gets 10
  // points.
  font.setPointSizeF(base.pointSizeF() > 0 ? base.pointSizeF() : 10);
  // QFontInfo reports the family actually matched, so a missing font falls back to the system's
  // fixed font.
  if (QFontInfo(font).family() == family) return font;
  return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

// Runs on a pool thread. The clock is made here, so dates and times are those of the moment the
// table is made. The table is shared as const so the watcher and the model hold one copy.
std::shared_ptr<const PreviewTable> MakeTable(const Setup& setup, int records) {
  SystemClock clock;  // dates and times of the moment of the preview
  return std::make_shared<const PreviewTable>(PreviewSetup(setup, records, clock));
}

// A cut last row is not a whole record, so it is not counted: 100 rows with the last one cut count
// as 99.
int WholeRows(const PreviewTable& table) {
  const int rows = static_cast<int>(table.rows.size());
  return table.cut ? rows - 1 : rows;
}

// What the table shows, and what a run of its set-up would do wrong.
QString StatusText(const PreviewTable& table) {
  // A refusal replaces the whole status, including any warning.
  if (!table.refusal.isEmpty()) return table.refusal;
  QString status;
  // When the last row is cut, the status gives the byte limit instead of the record count and
  // shape.
  if (table.cut) {
    status = ToQString(preview_text::kShownCut)
                 .arg(QString::number(static_cast<qulonglong>(kMaxPreviewBytes)));
  } else if (table.csv) {
    status = ToQString(table.header ? preview_text::kShownCsvHeader : preview_text::kShownCsv)
                 .arg(WholeRows(table))
                 .arg(ShapeText(table));
  } else {
    status = ToQString(preview_text::kShownText).arg(WholeRows(table)).arg(ShapeText(table));
    if (table.spaced) status += ToQString(preview_text::kWideCells);
  }
  // The warning follows any of the three texts on its own line.
  if (!table.warning.isEmpty()) status += u'\n' + table.warning;
  return status;
}

// The cells of a text layout's line column: the longest record's bytes, and
// on to the last fixed boundary even where the records shown are shorter.
int LineCells(const PreviewTable& table) {
  // CSV has no single record column. A table with no rows has no widths, and 0 tells
  // SetRulerLength to draw no ruler.
  if (table.csv || table.widestCells.isEmpty()) return 0;
  int cells = table.widestCells.front();
  // For example, a 12-byte longest record with fields 0–10 and 10–25 gives boundaries 0, 10 and
  // 25, so the column is 25 cells and reaches the last field's end.
  for (int boundary : FieldBoundaries(table.fields)) cells = std::max(cells, boundary);
  return cells;
}

}  // namespace

PreviewWindow::PreviewWindow(std::function<Setup()> currentSetup, QWidget* owner)
    : QWidget(owner, Qt::Window), currentSetup_(std::move(currentSetup)) {
  BuildWindow();
  // Single-shot: each start of the throttle gives at most one refresh.
  throttle_.setSingleShot(true);
  throttle_.setInterval(kRefreshInterval);
  connect(&throttle_, &QTimer::timeout, this, &PreviewWindow::StartRefresh);
  connect(&making_, &QFutureWatcherBase::finished, this, &PreviewWindow::OnRecordsMade);
  // A new record count refreshes the table just as a set-up change does.
  connect(count_, &QSpinBox::valueChanged, this, &PreviewWindow::OnSetupChanged);
}

PreviewWindow::~PreviewWindow() {
  // The records in the making use nothing of the window; only their result is dropped.
  making_.disconnect(this);
}

void PreviewWindow::BuildWindow() {
  setWindowTitle(ToQString(preview_text::kWindowTitle));
  // Closing only hides the window, so the same window can be shown again; showEvent then refreshes
  // it.
  setAttribute(Qt::WA_DeleteOnClose, false);

  auto* countLabel = new QLabel(ToQString(preview_text::kCountLabel), this);
  count_ = new QSpinBox(this);
  count_->setObjectName(QStringLiteral("previewCount"));
  count_->setRange(1, static_cast<int>(kMaxPreviewRecords));
  count_->setValue(kDefaultRecords);
  count_->setAccessibleName(ToQString(preview_text::kCountName));
  // The buddy lets the label's mnemonic move focus to the spin box.
  countLabel->setBuddy(count_);

  copy_ = new QPushButton(ToQString(preview_text::kCopyButton), this);
  copy_->setObjectName(QStringLiteral("previewCopy"));
  copy_->setAccessibleDescription(ToQString(preview_text::kCopyDescription));
  connect(copy_, &QPushButton::clicked, this, &PreviewWindow::CopyShown);
  auto* close = new QPushButton(ToQString(preview_text::kCloseButton), this);
  close->setObjectName(QStringLiteral("previewClose"));
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  // Escape closes the window, as the close button does.
  connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this, &QWidget::close);

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("previewStatus"));
  status_->setAccessibleName(ToQString(preview_text::kStatusName));
  status_->setWordWrap(true);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

  view_ = new QTableView(this);
  view_->setObjectName(QStringLiteral("previewTable"));
  view_->setAccessibleName(ToQString(preview_text::kTableName));
  view_->setFont(PreviewFont(font()));
  // The ruler replaces the horizontal header. The model and delegate are children of the view, and
  // Show installs the delegate per table.
  ruler_ = new PreviewRuler(view_);
  view_->setHorizontalHeader(ruler_);
  model_ = new PreviewModel(view_);
  view_->setModel(model_);
  lineDelegate_ = new PreviewLineDelegate(view_);
  view_->setWordWrap(false);
  view_->setTabKeyNavigation(false);  // one tab stop; arrows move between cells
  view_->setTextElideMode(Qt::ElideRight);
  view_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Rows have a fixed height of one line plus 6 pixels, so the view never measures them.
  view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().lineSpacing() + 6);
  view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);

  auto* top = new QHBoxLayout;
  top->addWidget(countLabel);
  top->addWidget(count_);
  top->addStretch(1);
  top->addWidget(copy_);
  top->addWidget(close);
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  layout->addLayout(top);
  layout->addWidget(status_);
  layout->addWidget(view_, 1);
  // On a screen too small for even its smallest size, the window scrolls.
  QScrollArea* scroller = PlainScrollArea(this);
  scroller->setWidget(content);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scroller);

  setTabOrder(count_, view_);
  setTabOrder(view_, copy_);
  setTabOrder(copy_, close);
  // A starting size; showEvent fits it to the screen.
  resize(820, 520);
}

const PreviewTable& PreviewWindow::Shown() const {
  return model_->Table();
}

void PreviewWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // This first fit cannot count the window frame, which is known only once the window is exposed,
  // so it is fitted again then.
  FitWithinScreen(this, size());
  WhenExposed(this, [this] { FitWithinScreen(this, size()); });  // now with its frame
  // Each showing refreshes the table, because OnSetupChanged ignores changes while the window is
  // hidden.
  RequestRefresh();
}

void PreviewWindow::OnSetupChanged() {
  if (isVisible()) RequestRefresh();
}

void PreviewWindow::RequestRefresh() {
  stale_ = true;
  // While a table is being made, no timer starts. stale_ makes OnRecordsMade start the timer once
  // the result arrives, so only one making runs at a time.
  if (!throttle_.isActive() && !making_.isRunning()) throttle_.start();
}

void PreviewWindow::StartRefresh() {
  // Cleared before the set-up is read, so any later change marks the coming result stale.
  stale_ = false;
  // The set-up is read on the window's thread; QtConcurrent::run keeps copies of it and of the
  // count for the task.
  making_.setFuture(QtConcurrent::run(&MakeTable, currentSetup_(), count_->value()));
}

void PreviewWindow::OnRecordsMade() {
  Show(making_.result());
  if (stale_) throttle_.start();
  emit Refreshed();
}

void PreviewWindow::Show(std::shared_ptr<const PreviewTable> table) {
  status_->setText(StatusText(*table));
  // Nothing to copy when there are no rows, as after a refusal.
  copy_->setEnabled(!table->rows.isEmpty());
  // The ruler never runs past the characters the model shows.
  ruler_->SetRulerLength(std::min(LineCells(*table), PreviewModel::kMaxShownChars));
  ruler_->SetFields(table->fields);
  model_->SetTable(table);
  // The line delegate draws only the record column of text layouts; nullptr gives a CSV column 1
  // the default delegate.
  view_->setItemDelegateForColumn(1, table->csv ? nullptr : lineDelegate_);
  SizeColumns(*table);
}

void PreviewWindow::SizeColumns(const PreviewTable& table) {
  if (table.rows.isEmpty()) return;
  const QFontMetrics metrics(view_->font());
  // The item view's text margin on both sides, plus 4 pixels.
  const int margins = 2 * ItemTextMargin(view_) + 4;
  // In the preview's font every single-byte character is as wide as a digit.
  auto widthOf = [&](int bytes) {
    // For example, widthOf(15) is the advance of fifteen zeros plus the margins.
    return metrics.horizontalAdvance(QString(bytes, u'0')) + margins;
  };
  QHeaderView* header = view_->horizontalHeader();
  qsizetype longest = 0;
  for (const PreviewRow& row : table.rows) longest = std::max(longest, row.bytes);
  // The longest length is measured in its "at least" form, the longer text a cut row shows, so
  // that either form fits.
  const QString widestLength = ToQString(preview_text::kAtLeastBytes).arg(longest);
  header->resizeSection(0,
                        std::max(metrics.horizontalAdvance(widestLength),
                                 metrics.horizontalAdvance(ToQString(preview_text::kBytesHeader))) +
                            margins);
  if (!table.csv) {
    // A text layout has one record column, as wide as LineCells, capped near the model's shown
    // limit.
    header->resizeSection(1, widthOf(std::min(LineCells(table), PreviewModel::kMaxShownChars + 1)));
    return;
  }
  // Columns past the sized ones, and CSV cells never measured, get this width.
  header->setDefaultSectionSize(widthOf(kDefaultCellChars));
  const int columns = std::min(static_cast<int>(table.widestCells.size()), kMaxSizedColumns);
  for (int column = 0; column < columns; ++column) {
    // Each width is clamped to 3–60 cells: a widest cell of 80 gets 60 and scrolls inside its
    // cell; a widest cell of 1 gets 3.
    header->resizeSection(column + 1,
                          widthOf(std::clamp(table.widestCells[column], 3, kMaxCellChars)));
  }
}

void PreviewWindow::CopyShown() const {
  // Copies the table the model shows, not a newly made one.
  QApplication::clipboard()->setText(PreviewText(model_->Table()));
}

}  // namespace rowsmith
