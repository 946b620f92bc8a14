#include "engine/run_checks.h"

#include "engine/column_plan.h"
#include "engine/size_estimate.h"
#include "engine/values/value_writer.h"
#include "model/messages.h"
#include "model/param_check.h"
#include "model/type_catalogue.h"
#include "platform/count_text.h"

namespace rowsmith {
namespace {

// The items a run writes, checked as a settings file and the item dialog check
// them, and for enough unique values for every record of the run.
std::optional<std::string> CheckWrittenItems(const Setup& setup, int64_t records, int64_t columns) {
  if (setup.genType != GEN_CSV_QUOTED && setup.genType != GEN_CSV_BARE &&
      setup.genType != GEN_TEXT_ITEMS) {
    return std::nullopt;
  }
  for (const PlannedColumn& planned : PlanColumns(setup.items, columns)) {
    const ItemDef& item = setup.items.At(planned.itemIndex);
    if (item.inertType) continue;
    if (auto problem = CheckItemParams(item.nTypeNo, item.params)) {
      return DescribeParamProblem(item, *problem);
    }
    const std::optional<uint64_t> unique = UniqueValueCount(item);
    if (unique && *unique != 0 && *unique < static_cast<uint64_t>(records)) {
      return DescribeParamProblem(item, {ParamProblem::TooFewUnique, std::string(kUniqueKey),
                                         std::to_string(*unique) + " " + std::to_string(records)});
    }
  }
  return std::nullopt;
}

}  // namespace

SetupCheck CheckRunSetup(const Setup& setup) {
  SetupCheck check;
  if (!IsGenType(setup.genType)) {
    check.refusal = SetupRefusal{std::string(msg::kGenerationError), MessageIcon::Error};
    return check;
  }
  check.records = ParseCount(setup.recordCountText);
  if (check.records < 1) {
    check.refusal = SetupRefusal{std::string(msg::kRecordCountBelowOne), MessageIcon::Warning};
    return check;
  }
  check.columns = ParseCount(setup.itemCountText);
  if (check.columns < 1) {
    check.refusal = SetupRefusal{std::string(msg::kItemCountBelowOne), MessageIcon::Warning};
    return check;
  }
  if (ExceedsSizeLimit(check.records, check.columns)) {
    check.refusal = SetupRefusal{std::string(msg::kSizeOverLimit), MessageIcon::Warning, true};
    return check;
  }
  if (auto problem = CheckWrittenItems(setup, check.records, check.columns)) {
    check.refusal = SetupRefusal{*problem, MessageIcon::Warning};
  }
  return check;
}

}  // namespace rowsmith
