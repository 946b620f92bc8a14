#pragma once
// The type box (1015): the seventeen types by their box texts, a separator,
// then the catalogue's types after them by their names. Each entry carries its
// type code, which is how an entry is read and chosen: no code depends on an
// entry's position.
#include <QStringList>
#include <cstdint>

class QComboBox;

namespace rowsmith {

void FillTypeBox(QComboBox* box);
// The texts of every entry, in order, for the layout to leave room for.
QStringList TypeBoxTexts();
// The code of the chosen entry; 0 when none is.
int32_t ChosenTypeCode(const QComboBox* box);
void ChooseTypeCode(QComboBox* box, int32_t code);

}  // namespace rowsmith
