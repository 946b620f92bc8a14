/*
 * Refuses an item whose longest possible value is longer than its given width, and reports both
 * lengths in the problem's text.
 */
#include "engine/item_width_check.h"

#include <string>

#include "types/type_catalogue.h"
#include "types/value_writer.h"

namespace rowsmith {

std::optional<ParamProblem> CheckItemWidth(const ItemDef& item) {
  const std::optional<int64_t> given = CommonParamValues::Of(item.params).width;
  if (!given) return std::nullopt;
  const std::optional<size_t> longest = LongestNumber(item);
  const auto width = static_cast<size_t>(*given);
  // An item with no longest value passes; a width of 5 with a longest of 7 gives the text "7 5".
  if (!longest || *longest <= width) return std::nullopt;
  return ParamProblem{ParamProblem::NumberTooWide, std::string(kWidthKey),
                      std::to_string(*longest) + " " + std::to_string(width)};
}

}  // namespace rowsmith
