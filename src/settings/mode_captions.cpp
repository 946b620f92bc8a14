/*
 * Chooses a caption for each mode; any valid mode that is neither text items nor CSV gets the
 * character-count caption.
 */
#include "settings/mode_captions.h"

#include "model/gen_type.h"

namespace rowsmith {

std::string_view ItemCountCaption(int genType) {
  if (genType == GEN_TEXT_ITEMS) return "アイテム数";
  if (IsGenType(genType) && !IsCsvGenType(genType)) return "文字数";
  return "項目数";
}

std::string_view ItemNumberCaption(int genType) {
  return genType == GEN_TEXT_ITEMS ? "アイテム番号" : "項目番号";
}

}  // namespace rowsmith
