#include "ui/templates/dialog_units.h"

namespace rowsmith {
namespace {

// Template coordinates are never negative, so rounding half up is Windows' rounding.
int Scale(int du, int base, int divisor) {
  return (du * base + divisor / 2) / divisor;
}

// No text is so wide that it needs more than this many pixels per dialog unit;
// it bounds the search for a control whose template size is zero.
constexpr int kLargestBase = 64;

}  // namespace

BaseUnits BaseUnitsFromFont(int lettersWidth, int lineHeight) {
  return {(lettersWidth / 26 + 1) / 2, lineHeight};
}

int DialogUnitsToPixelsX(int du, BaseUnits units) {
  return Scale(du, units.x, 4);
}
int DialogUnitsToPixelsY(int du, BaseUnits units) {
  return Scale(du, units.y, 8);
}

BaseUnits FitBaseUnits(BaseUnits font, std::span<const ControlNeed> needs) {
  BaseUnits fitted = font;
  for (const ControlNeed& need : needs) {
    if (need.duWidth > 0) {
      while (fitted.x < kLargestBase && Scale(need.duWidth, fitted.x, 4) < need.pxWidth) {
        ++fitted.x;
      }
    }
    if (need.duHeight > 0) {
      while (fitted.y < kLargestBase && Scale(need.duHeight, fitted.y, 8) < need.pxHeight) {
        ++fitted.y;
      }
    }
  }
  return fitted;
}

}  // namespace rowsmith
