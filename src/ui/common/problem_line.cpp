/*
 * A word-wrapping, plain-text, dark-red label with room for a set number of lines. It shows a
 * problem text and tells assistive technology when the text changes.
 */
#include "ui/common/problem_line.h"

#include <QAccessible>

#include "ui/common/qt_text.h"

namespace rowsmith {

ProblemLine::ProblemLine(int lines, QWidget* parent) : QLabel(parent) {
  setWordWrap(true);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // lineSpacing includes the leading, so the reserved height holds that many wrapped lines.
  setMinimumHeight(lines * fontMetrics().lineSpacing());
  QPalette warning = palette();
  warning.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x20));
  setPalette(warning);
}

void ProblemLine::ShowProblem(std::string_view utf8) {
  const QString text = ToQString(utf8);
  // An unchanged text returns early, so repeated calls while the user types raise no accessibility
  // event.
  if (text == this->text()) return;
  setText(text);
  setAccessibleName(text);
  QAccessibleEvent changed(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
}

}  // namespace rowsmith
