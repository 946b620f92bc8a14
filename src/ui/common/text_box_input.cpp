/*
 * Keeps the window's text boxes within what code page 932 can hold and carries their texts to and
 * from those bytes. Cp932BoxValidator refuses edits that do not encode or that grow the text past
 * its byte limit, and shows a tooltip only when the refusal was for characters. TypedDigitsOnly
 * filters key presses and input method commits for digit-only boxes. SetBoxCp932 stores the
 * original bytes on the box, and BoxCp932 returns them for as long as the shown text is unchanged.
 */
#include "ui/common/text_box_input.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>
#include <algorithm>
#include <string_view>

#include "platform/cp932.h"
#include "ui/common/qt_text.h"
#include "ui/common/window_texts.h"

namespace rowsmith {
namespace {

// Dynamic properties on the box: the bytes SetBoxCp932 was given and the text it showed for them,
// which BoxCp932 compares against the current text.
constexpr char kRawProperty[] = "rowsmithCp932";
constexpr char kShownProperty[] = "rowsmithCp932Shown";

bool IsFullWidthDigit(QChar c) {
  return c >= QChar(0xFF10) && c <= QChar(0xFF19);
}

bool AllDigits(const QString& text) {
  return std::all_of(text.begin(), text.end(),
                     [](QChar c) { return (c >= '0' && c <= '9') || IsFullWidthDigit(c); });
}

// A Japanese input method types ０-９ in its full-width mode: they are the
// digits the user meant.
QString AsciiDigits(QString text) {
  for (QChar& c : text) {
    // The offset from U+FF10 is the digit's value; for example, U+FF13 gives 3, which becomes '3'.
    if (IsFullWidthDigit(c)) c = QChar(u'0' + (c.unicode() - 0xFF10));
  }
  return text;
}

// The tip sits under the box's bottom-left corner and disappears after 4000 ms.
void ShowBoxTip(QLineEdit* box, std::string_view text) {
  QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), ToQString(text), box, QRect(),
                     4000);
}

// Keys such as Backspace, Enter and Tab carry no printable text, so they fail here and pass
// through the filter to the box untouched.
bool IsTypedText(const QString& text) {
  return !text.isEmpty() &&
         std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

}  // namespace

Cp932BoxValidator::Cp932BoxValidator(QLineEdit* box, int maxBytes)
    : QValidator(box), maxBytes_(maxBytes) {
  // Tracks the encoded size of whatever the box holds after every change, including texts set by
  // the program; a text that does not encode counts as 0 bytes.
  connect(box, &QLineEdit::textChanged, this, [this](const QString& text) {
    acceptedBytes_ = Utf8ToCp932(text.toStdString()).value_or(std::string()).size();
  });
  connect(box, &QLineEdit::inputRejected, this, [this, box] {
    // The box reports a rejection for both kinds of refusal; the tip is shown only for characters,
    // never for length.
    if (refusedCharacters_) TellCharactersRefused(box);
  });
}

QValidator::State Cp932BoxValidator::validate(QString& input, int& /*position*/) const {
  const auto bytes = Utf8ToCp932(input.toStdString());
  // Written from a const method, hence mutable; the inputRejected handler reads it right after.
  refusedCharacters_ = !bytes;
  if (!bytes) return Invalid;
  const size_t size = bytes->size();
  // Length is refused only when the text is both over the limit and longer than the last accepted
  // text. With a limit of 100 and a set text of 120 bytes, an edit down to 110 passes, because 110
  // is not more than 120.
  if (maxBytes_ > 0 && size > static_cast<size_t>(maxBytes_) && size > acceptedBytes_) {
    return Invalid;
  }
  return Acceptable;
}

void TellCharactersRefused(QLineEdit* box) {
  ShowBoxTip(box, ui_text::kCharactersRefused);
}

bool TypedDigitsOnly::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (!box) return QObject::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    const auto* press = static_cast<QKeyEvent*>(event);
    // Ctrl+A, Ctrl+V and the like are commands, whatever text they carry. Alt
    // with a letter is not: the line edit would type the letter.
    const bool command = press->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    const QString typed = press->text();
    // Commands and non-text keys fall through to normal handling.
    if (command || !IsTypedText(typed)) return QObject::eventFilter(watched, event);
    if (!AllDigits(typed)) {
      // Alt with a letter is a missed shortcut rather than typing.
      if (!(press->modifiers() & Qt::AltModifier)) ShowBoxTip(box, ui_text::kDigitsOnly);
      return true;
    }
    const QString digits = AsciiDigits(typed);
    // Plain ASCII digits are left to the box's own key handling.
    if (digits == typed) return QObject::eventFilter(watched, event);
    // A full-width digit is swallowed and its ASCII form is inserted in its place.
    box->insert(digits);
    return true;
  }
  if (event->type() == QEvent::InputMethod) {
    auto* input = static_cast<QInputMethodEvent*>(event);
    const QString commit = input->commitString();
    // A composition update with nothing committed passes.
    if (commit.isEmpty()) return QObject::eventFilter(watched, event);
    // A commit holding any non-digit is dropped whole, because the entire event is consumed.
    if (!AllDigits(commit)) {
      ShowBoxTip(box, ui_text::kDigitsOnly);
      return true;
    }
    // The commit is rewritten in place, and the event then continues to the box.
    input->setCommitString(AsciiDigits(commit), input->replacementStart(),
                           input->replacementLength());
  }
  return QObject::eventFilter(watched, event);
}

void LimitTextBox(QLineEdit* box, int maxBytes, bool typedDigitsOnly) {
  // The validator and the filter are both parented to the box, so they live and die with it.
  box->setValidator(new Cp932BoxValidator(box, maxBytes));
  if (typedDigitsOnly) box->installEventFilter(new TypedDigitsOnly(box));
}

void SetBoxCp932(QLineEdit* box, std::string_view cp932) {
  const QString shown = QString::fromStdString(Cp932ToUtf8Lossy(cp932));
  box->setProperty(kRawProperty, QByteArray(cp932.data(), static_cast<qsizetype>(cp932.size())));
  // Both properties are set before the text, so a textChanged handler that calls BoxCp932 already
  // finds them.
  box->setProperty(kShownProperty, shown);
  box->setText(shown);
}

std::string BoxCp932(const QLineEdit* box) {
  const QString text = box->text();
  // The isValid check matters for a box that was never set: an absent property reads as an empty
  // string, which would otherwise match an empty box.
  if (box->property(kShownProperty).toString() == text && box->property(kRawProperty).isValid()) {
    return box->property(kRawProperty).toByteArray().toStdString();
  }
  return ToCp932(text);
}

std::string ToCp932(const QString& text) {
  // A text that does not encode yields an empty string, indistinguishable from an empty text.
  return Utf8ToCp932(text.toStdString()).value_or(std::string());
}

}  // namespace rowsmith
