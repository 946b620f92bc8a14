#pragma once
// Dialog units to pixels, as Windows converts a dialog template: the base units
// come from the dialog font (average width of the Latin letters, line height);
// x px = du * baseX / 4, y px = du * baseY / 8, rounded to the nearest pixel.
#include <span>

namespace rowsmith {

struct BaseUnits {
  int x = 0;
  int y = 0;
  bool operator==(const BaseUnits&) const = default;
};

// `lettersWidth` is the width of "A".."Z" followed by "a".."z" in the font.
BaseUnits BaseUnitsFromFont(int lettersWidth, int lineHeight);

int DialogUnitsToPixelsX(int du, BaseUnits units);
int DialogUnitsToPixelsY(int du, BaseUnits units);

// What one control needs to show its texts unclipped: its size in dialog units
// and the pixels its widest and tallest text take.
struct ControlNeed {
  int duWidth = 0;
  int duHeight = 0;
  int pxWidth = 0;
  int pxHeight = 0;
};

// The font's base units, each raised to the smallest value at which every
// control gets the pixels it needs. The template keeps its proportions; a font
// wider than the one it was drawn for just makes the dialog larger.
BaseUnits FitBaseUnits(BaseUnits font, std::span<const ControlNeed> needs);

}  // namespace rowsmith
