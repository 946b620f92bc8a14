/*
 * Gives each UTF-16 unit of a decoded record the number of output bytes it came from, and treats
 * those numbers as fixed-width cells. VisibleText finds the slice of a long line inside a cell
 * range, and SpacedText pads each glyph with blanks so the text lines up with the byte ruler.
 * CharacterBytes walks the raw bytes alongside the text, taking each character's length from
 * CharLength.
 */
#include "ui/preview/character_cells.h"

#include <algorithm>

namespace rowsmith {
namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

// A unit beyond the end of `cells` falls back to its glyph's width.
int CellsAt(QStringView text, QByteArrayView cells, qsizetype at) {
  return at < cells.size() ? static_cast<unsigned char>(cells[at]) : GlyphCells(text[at]);
}

}  // namespace

int GlyphCells(QChar c) {
  const char16_t u = c.unicode();
  if (c.isLowSurrogate()) return 0;
  return u < 0x80 || (u >= 0xFF61 && u <= 0xFF9F) || u == 0xFFFD ? 1 : 2;
}

QByteArray CharacterBytes(QStringView text, std::string_view bytes, Encoding encoding) {
  QByteArray cells(text.size(), '\0');
  const bool utf8 = encoding == Encoding::Utf8 || encoding == Encoding::Utf8Bom;
  size_t at = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i].isLowSurrogate()) continue;
    size_t length = 1;
    if (at < bytes.size()) {
      const std::string_view rest = bytes.substr(at);
      // The decoder gives U+FFFD for each byte that starts no character; only
      // UTF-8 can hold the character itself.
      const bool replaced =
          text[i] == QChar(0xFFFD) && !(utf8 && rest.starts_with(kReplacementUtf8));
      if (!replaced) length = CharLength(rest, encoding);
    }
    cells[i] = static_cast<char>(length);
    at += length;
  }
  return cells;
}

VisibleSpan VisibleText(QStringView text, QByteArrayView cells, double fromCell, double toCell) {
  VisibleSpan span;
  int cell = 0;
  qsizetype at = 0;
  auto next = [&] { return CellsAt(text, cells, at); };
  // A surrogate pair is passed over whole: its second half has no cells.
  for (; at < text.size() && (cell + next() <= fromCell || text[at].isLowSurrogate()); ++at) {
    cell += next();
  }
  span.first = at;
  span.firstCell = cell;
  // Characters straddling either edge are kept: with cells 3 and 3 and fromCell 4, the span starts
  // at unit 1 with firstCell 3.
  for (; at < text.size() && (cell < toCell || text[at].isLowSurrogate()); ++at) cell += next();
  span.count = at - span.first;
  return span;
}

QString SpacedText(QStringView text, QByteArrayView cells) {
  QString spaced;
  spaced.reserve(text.size());
  int blank = 0;
  for (qsizetype at = 0; at < text.size(); ++at) {
    spaced += text[at];
    // Example: a UTF-8 kanji has 3 bytes and a 2-cell glyph, so one blank follows it.
    blank += CellsAt(text, cells, at) - GlyphCells(text[at]);
    if (text[at].isHighSurrogate()) continue;  // the blanks go after the pair
    if (blank > 0) spaced += QString(blank, u' ');
    blank = 0;
  }
  return spaced;
}

}  // namespace rowsmith
