/*
 * Entries builds the one list that both FillTypeBox and TypeBoxTexts use, so the combo box and the
 * layout's texts stay in the same order. Each entry carries its type code as item data.
 */
#include "ui/main_dialog/type_box.h"

#include <QComboBox>
#include <utility>
#include <vector>

#include "model/data_type.h"
#include "platform/cp932.h"
#include "types/type_catalogue.h"
#include "ui/common/qt_text.h"

namespace rowsmith {
namespace {

// The entries as text and code; a code of 0 marks the separator.
std::vector<std::pair<QString, int32_t>> Entries() {
  std::vector<std::pair<QString, int32_t>> entries;
  // Codes 1 through kDataTypeCount are shown by their CP932 box texts, converted lossily to UTF-8.
  for (int32_t code = 1; code <= kDataTypeCount; ++code) {
    entries.emplace_back(QString::fromStdString(Cp932ToUtf8Lossy(TypeBoxText(code))), code);
  }
  entries.emplace_back(QString(), 0);
  for (const TypeInfo& type : TypeCatalogue()) {
    if (IsNewDataType(type.code)) entries.emplace_back(ToQString(type.name), type.code);
  }
  return entries;
}

}  // namespace

void FillTypeBox(QComboBox* box) {
  for (const auto& [text, code] : Entries()) {
    if (code == 0) {
      // The separator takes a position of its own, which is why entries are located by code and
      // why code 0 is left out of TypeBoxTexts.
      box->insertSeparator(box->count());
    } else {
      box->addItem(text, code);
    }
  }
}

QStringList TypeBoxTexts() {
  QStringList texts;
  for (const auto& [text, code] : Entries()) {
    if (code != 0) texts.append(text);
  }
  return texts;
}

int32_t ChosenTypeCode(const QComboBox* box) {
  // With no entry chosen, currentData is an invalid QVariant, and toInt gives 0.
  return box->currentData().toInt();
}

void ChooseTypeCode(QComboBox* box, int32_t code) {
  // findData gives -1 for an unknown code, and setCurrentIndex(-1) leaves no entry chosen.
  box->setCurrentIndex(box->findData(code));
}

}  // namespace rowsmith
