#pragma once
// Drawing a record of text so that it stands under the byte ruler, and only
// the part of a long line that can be seen. Each character takes as many
// cells as it has bytes in the output encoding; in the preview's font a glyph
// is one or two cells wide, and the rest of its cells stay blank (a UTF-8
// kanji is three bytes: its glyph and one blank cell). So where a character
// lands is known without laying the line out.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <string_view>

#include "platform/encoding.h"

namespace rowsmith {

// The cells the preview's font draws `c` over: two for a double-width
// character, one for ASCII, half-width kana and U+FFFD, none for the second
// half of a surrogate pair (the first stands for the pair).
int GlyphCells(QChar c);

// The cells of each UTF-16 unit of `text`, the lossy decoding of `bytes` in
// `encoding`: as many as its character has bytes there, a byte that started
// no character (U+FFFD) one, the second half of a surrogate pair none.
QByteArray CharacterBytes(QStringView text, std::string_view bytes, Encoding encoding);

struct VisibleSpan {
  qsizetype first = 0;  // the first character that shows
  qsizetype count = 0;  // how many show
  int firstCell = 0;    // the cell where `first` begins
};

// The characters of `text` that fall into cells [fromCell, toCell); `cells`
// as CharacterBytes gives them, and a unit beyond it takes its glyph's cells.
VisibleSpan VisibleText(QStringView text, QByteArrayView cells, double fromCell, double toCell);

// `text` as it is drawn: each character followed by the blank cells its bytes
// take beyond its glyph.
QString SpacedText(QStringView text, QByteArrayView cells);

}  // namespace rowsmith
