#include "engine/run_checks.h"

#include "engine/size_estimate.h"
#include "model/messages.h"
#include "platform/count_text.h"

namespace rowsmith {

SetupCheck CheckRunSetup(const Setup& setup) {
  SetupCheck check;
  if (!IsGenType(setup.genType)) {
    check.refusal = SetupRefusal{msg::kGenerationError, MessageIcon::Error};
    return check;
  }
  check.records = ParseCount(setup.recordCountText);
  if (check.records < 1) {
    check.refusal = SetupRefusal{msg::kRecordCountBelowOne, MessageIcon::Warning};
    return check;
  }
  check.columns = ParseCount(setup.itemCountText);
  if (check.columns < 1) {
    check.refusal = SetupRefusal{msg::kItemCountBelowOne, MessageIcon::Warning};
    return check;
  }
  if (ExceedsSizeLimit(check.records, check.columns)) {
    check.refusal = SetupRefusal{msg::kSizeOverLimit, MessageIcon::Warning, true};
  }
  return check;
}

}  // namespace rowsmith
