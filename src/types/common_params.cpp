/*
 * Reads an item's shared keys into typed fields once. Name and width are set only when given, and
 * an empty align or pad stays unset so that the type's default applies. An inject_set that names
 * no problem set reads as Mixed.
 */
#include "types/common_params.h"

#include "model/param_values.h"

namespace rowsmith {

CommonParamValues CommonParamValues::Of(const ParamList& params) {
  const ParamValues values(params);
  CommonParamValues common;
  common.blankHundredths = values.Percent(kBlank);
  common.blankAsNull = values.Text(kBlankAs) == "null";
  if (values.Given(kName)) common.name = values.Text(kName);
  if (values.Given(kWidth)) common.width = values.Integer(kWidth);
  if (const std::string align = values.Text(kAlign); !align.empty()) {
    common.alignRight = align == "right";
  }
  if (const std::string pad = values.Text(kPad); !pad.empty()) common.zeroPad = pad == "zero";
  common.injectHundredths = values.Percent(kInject);
  common.injectSet = ProblemSetOfKey(values.Text(kInjectSet)).value_or(ProblemSet::Mixed);
  common.group = values.Integer(kGroup);
  common.unique = values.Flag(kUnique);
  return common;
}

}  // namespace rowsmith
