#pragma once
// What the window's text boxes admit, and how their texts cross into code
// page 932, the encoding of everything the model holds.
#include <QObject>
#include <QValidator>
#include <string>
#include <string_view>

class QLineEdit;

namespace rowsmith {

// Refuses any edit that leaves text code page 932 cannot hold, and any edit
// that makes the text longer than `maxBytes` code page 932 bytes (0: no limit).
// Texts the program sets are not validated; an over-long one may still be
// shortened by the user.
// A refusal for characters (not for length) is told at the box, briefly and
// without a modal box: see TellCharactersRefused.
class Cp932BoxValidator final : public QValidator {
 public:
  Cp932BoxValidator(QLineEdit* box, int maxBytes);
  State validate(QString& input, int& position) const override;

 private:
  int maxBytes_;
  size_t acceptedBytes_ = 0;
  // Set by the last validation; read when the box reports the edit rejected.
  mutable bool refusedCharacters_ = false;
};

// Shows, next to `box`, that typed characters were left out because code page
// 932 cannot hold them.
void TellCharactersRefused(QLineEdit* box);

// A box that takes typed digits only: full-width digits (from keys or an input
// method's commit) enter as 0-9, any other typed character is dropped and the
// user is told so next to the box; keys with Ctrl or Meta are commands and
// pass. Pasted text is not filtered; it reaches the number conversion as is.
class TypedDigitsOnly final : public QObject {
 public:
  explicit TypedDigitsOnly(QObject* parent) : QObject(parent) {}
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Sets a box up to admit what code page 932 holds, at most `maxBytes` bytes
// (0: no limit), and typed digits only when `typedDigitsOnly`.
void LimitTextBox(QLineEdit* box, int maxBytes, bool typedDigitsOnly);

// Sets a box from code page 932 bytes. Bytes that do not decode are shown as
// U+FFFD but kept: reading the unchanged box gives back the same bytes.
void SetBoxCp932(QLineEdit* box, std::string_view cp932);

// The box's text in code page 932. Every way text enters a box is checked
// (validator, file dialogs, SetBoxCp932), so the conversion always succeeds.
std::string BoxCp932(const QLineEdit* box);

// A QString (e.g. a combo box item) in code page 932, or empty when it holds
// a character that code page 932 cannot.
std::string ToCp932(const QString& text);

}  // namespace rowsmith
