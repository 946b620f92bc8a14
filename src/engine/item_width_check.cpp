#include "engine/item_width_check.h"

#include <string>

#include "types/value_writer.h"
#include "model/param_values.h"
#include "model/type_catalogue.h"

namespace rowsmith {

std::optional<ParamProblem> CheckItemWidth(const ItemDef& item) {
  const ParamValues values(item.nTypeNo, item.params);
  if (!values.Given(kWidthKey)) return std::nullopt;
  const std::optional<size_t> longest = LongestNumber(item);
  const auto width = static_cast<size_t>(values.Integer(kWidthKey));
  if (!longest || *longest <= width) return std::nullopt;
  return ParamProblem{ParamProblem::NumberTooWide, std::string(kWidthKey),
                      std::to_string(*longest) + " " + std::to_string(width)};
}

}  // namespace rowsmith
