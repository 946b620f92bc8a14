/*
 * Carries out RunHost calls on the window's widgets and pairs the progress bar with a
 * ProgressMeter. SetProgressRange starts the meter with the expected record count and the bytes
 * this process has written so far. SetProgressPos then refreshes the tooltip figures whenever the
 * meter says an update is due. A position at or below the range's low end hides the figures.
 * ProgressFiguresText formats one sample's figures as the tooltip text.
 */
#include "ui/main_dialog/window_run_host.h"

#include <QCursor>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QToolTip>

#include "platform/bytes_written.h"
#include "ui/common/qt_text.h"
#include "ui/common/window_prompt.h"
#include "ui/common/window_texts.h"

namespace rowsmith {

QString ProgressFiguresText(const ProgressFigures& figures) {
  QStringList parts;
  parts.append(ToQString(ui_text::kRecordsWritten)
                   .arg(QLocale(QLocale::Japanese).toString(qlonglong{figures.recordsWritten})));
  if (figures.megabytesPerSecond) {
    // The rate is left out when it is unknown and otherwise shows one decimal place: 12.34 becomes
    // "12.3".
    parts.append(ToQString(ui_text::kRate).arg(*figures.megabytesPerSecond, 0, 'f', 1));
  }
  const std::string left = figures.secondsLeft ? FormatDuration(*figures.secondsLeft)
                                               : std::string(ui_text::kTimeLeftUnknown);
  parts.append(ToQString(ui_text::kTimeLeft).arg(ToQString(left)));
  return parts.join(ToQString(ui_text::kFiguresSeparator));
}

void WindowRunHost::ShowMessage(std::string_view text, MessageIcon icon) {
  prompt_.ShowMessage(text, icon);
}

void WindowRunHost::ShowDetailedMessage(std::string_view text, MessageIcon icon,
                                        std::string_view detail) {
  prompt_.ShowDetailedMessage(text, icon, detail);
}

bool WindowRunHost::AskYesNo(std::string_view text) {
  return prompt_.AskYesNo(text);
}

void WindowRunHost::SetSizeText(std::string_view text) {
  sizeBox_->setText(ToQString(text));
}

void WindowRunHost::SetProgressRange(int low, int high) {
  progress_->setRange(low, high);
  // records_ must already hold this run's count; OnGenerate sets it through ExpectRecords before
  // the worker starts.
  meter_.Start(low, high, records_, ProgressMeter::Clock::now(), BytesWrittenByThisProcess());
  progress_->setFormat(QStringLiteral("%p%"));
  progress_->setTextVisible(true);
}

void WindowRunHost::SetProgressPos(int position) {
  // The run puts the bar back to its start when it ends.
  if (position <= meter_.Low()) {
    // A position equal to the low end counts as well, so the figures are also hidden at the bar's
    // start.
    progress_->setValue(position);
    HideFigures();
    return;
  }
  // The figures first, so that whoever watches the bar move sees them current.
  if (meter_.Due(ProgressMeter::Clock::now())) ShowFigures(position);
  progress_->setValue(position);
}

void WindowRunHost::ShowFigures(int position) {
  const ProgressSample sample =
      meter_.Sample(position, ProgressMeter::Clock::now(), BytesWrittenByThisProcess());
  const QString text = ProgressFiguresText(FiguresOf(sample));
  progress_->setToolTip(text);
  progress_->setAccessibleDescription(text);
  // A tooltip already open over the bar follows the figures.
  if (QToolTip::isVisible() && progress_->underMouse()) {
    // Without this call, a tooltip that is already open would keep its old text until it was shown
    // again.
    QToolTip::showText(QCursor::pos(), text, progress_);
  }
}

void WindowRunHost::HideFigures() {
  progress_->setTextVisible(false);
  progress_->setToolTip(QString());
  progress_->setAccessibleDescription(QString());
}

void WindowRunHost::SetButtonCaption(std::string_view caption) {
  button_->setText(ToQString(caption));
}

}  // namespace rowsmith
