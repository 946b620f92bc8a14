/*
 * Finds which characters of a line fall in a range of cells, counting one or two cells per UTF-16
 * unit.
 */
#include "ui/preview/visible_text.h"

namespace rowsmith {

int CellsOf(QChar c) {
  const char16_t u = c.unicode();
  return u < 0x80 || (u >= 0xFF61 && u <= 0xFF9F) || u == 0xFFFD ? 1 : 2;
}

VisibleSpan VisibleText(QStringView text, double fromCell, double toCell) {
  VisibleSpan span;
  int cell = 0;
  qsizetype at = 0;
  // A character that starts before fromCell but reaches past it is kept, so firstCell can lie
  // before fromCell.
  for (; at < text.size() && cell + CellsOf(text[at]) <= fromCell; ++at) cell += CellsOf(text[at]);
  span.first = at;
  span.firstCell = cell;
  for (; at < text.size() && cell < toCell; ++at) cell += CellsOf(text[at]);
  span.count = at - span.first;
  return span;
}

}  // namespace rowsmith
