#pragma once
// Drawing only the part of a long line that can be seen: in the preview's font
// every character is one or two cells wide (as many as its code page 932
// bytes), so where a character lands is known without laying the line out.
#include <QStringView>

namespace rowsmith {

// Cells of `c`: two for a double-byte character, one otherwise (an undecoded
// byte, U+FFFD, stood for one byte).
int CellsOf(QChar c);

struct VisibleSpan {
  qsizetype first = 0;  // the first character that shows
  qsizetype count = 0;  // how many show
  int firstCell = 0;    // the cell where `first` begins
};

// The characters of `text` that fall into cells [fromCell, toCell).
VisibleSpan VisibleText(QStringView text, double fromCell, double toCell);

}  // namespace rowsmith
