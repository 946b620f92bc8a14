/*
 * Copies the fields read from a file into the set-up, and keeps the set-up's mode when the file
 * named none.
 */
#include "settings/opened_settings.h"

namespace rowsmith {

void ApplyOpenedSettings(const OpenedSettings& opened, Setup& setup) {
  setup.recordCountText = opened.recordCountText;
  setup.itemCountText = opened.itemCountText;
  setup.outputNameText = opened.outputNameText;
  if (opened.genType) setup.genType = *opened.genType;
  setup.items = opened.items;
  setup.options = opened.options;
}

}  // namespace rowsmith
