#pragma once
// Why a dialog or menu template was refused, in words for the user: which file,
// which control and what is wrong with it.
#include <QString>
#include <optional>

namespace rowsmith {

struct TemplateFault {
  QString file;     // the template's file name, e.g. "dialog_102.json"
  QString control;  // the control or menu item at fault; empty for the file as a whole
  QString problem;  // one sentence

  QString Message() const;
};

// How a fault names a control or menu item: by place, and by id once it is
// known, since labels share the id -1.
QString DialogControlName(qsizetype index, std::optional<int> id);
QString MenuItemName(const QString& popupText, qsizetype index, std::optional<int> id);

}  // namespace rowsmith
