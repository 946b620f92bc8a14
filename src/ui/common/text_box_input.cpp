#include "ui/common/text_box_input.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>
#include <algorithm>

#include "platform/cp932.h"
#include "ui/common/qt_text.h"
#include "ui/main_dialog/window_texts.h"

namespace rowsmith {
namespace {

constexpr char kRawProperty[] = "rowsmithCp932";
constexpr char kShownProperty[] = "rowsmithCp932Shown";

bool AllDigits(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; });
}

bool IsTypedText(const QString& text) {
  return !text.isEmpty() &&
         std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

}  // namespace

Cp932BoxValidator::Cp932BoxValidator(QLineEdit* box, int maxBytes)
    : QValidator(box), maxBytes_(maxBytes) {
  connect(box, &QLineEdit::textChanged, this, [this](const QString& text) {
    acceptedBytes_ = Utf8ToCp932(text.toStdString()).value_or(std::string()).size();
  });
  connect(box, &QLineEdit::inputRejected, this, [this, box] {
    if (refusedCharacters_) TellCharactersRefused(box);
  });
}

QValidator::State Cp932BoxValidator::validate(QString& input, int& /*position*/) const {
  const auto bytes = Utf8ToCp932(input.toStdString());
  refusedCharacters_ = !bytes;
  if (!bytes) return Invalid;
  const size_t size = bytes->size();
  if (maxBytes_ > 0 && size > static_cast<size_t>(maxBytes_) && size > acceptedBytes_) {
    return Invalid;
  }
  return Acceptable;
}

void TellCharactersRefused(QLineEdit* box) {
  QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())),
                     ToQString(ui_text::kCharactersRefused), box, QRect(), 4000);
}

bool TypedDigitsOnly::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* press = static_cast<QKeyEvent*>(event);
    // Ctrl+A, Ctrl+V and the like are commands, whatever text they carry. Alt
    // with a letter is not: the line edit would type the letter.
    const bool command = press->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (!command && IsTypedText(press->text()) && !AllDigits(press->text())) return true;
  } else if (event->type() == QEvent::InputMethod) {
    const QString commit = static_cast<QInputMethodEvent*>(event)->commitString();
    if (!commit.isEmpty() && !AllDigits(commit)) return true;
  }
  return QObject::eventFilter(watched, event);
}

void LimitTextBox(QLineEdit* box, int maxBytes, bool typedDigitsOnly) {
  box->setValidator(new Cp932BoxValidator(box, maxBytes));
  if (typedDigitsOnly) box->installEventFilter(new TypedDigitsOnly(box));
}

void SetBoxCp932(QLineEdit* box, std::string_view cp932) {
  const QString shown = QString::fromStdString(Cp932ToUtf8Lossy(cp932));
  box->setProperty(kRawProperty, QByteArray(cp932.data(), static_cast<qsizetype>(cp932.size())));
  box->setProperty(kShownProperty, shown);
  box->setText(shown);
}

std::string BoxCp932(const QLineEdit* box) {
  const QString text = box->text();
  if (box->property(kShownProperty).toString() == text && box->property(kRawProperty).isValid()) {
    return box->property(kRawProperty).toByteArray().toStdString();
  }
  return ToCp932(text);
}

std::string ToCp932(const QString& text) {
  return Utf8ToCp932(text.toStdString()).value_or(std::string());
}

}  // namespace rowsmith
