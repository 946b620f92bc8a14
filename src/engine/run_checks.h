#pragma once
// The checks a run makes on its set-up before it names or opens a file: the
// record format, the record and item counts, the one-terabyte limit, the items and
// the memory of the run's tables. They ask
// nothing and touch no file, so anything that runs records without a file
// makes the very same ones.
#include <cstdint>
#include <optional>
#include <string>

#include "model/record_formats.h"
#include "model/setup.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "types/param_check.h"

namespace rowsmith {

// Why a set-up cannot run, as the run shows it.
struct SetupRefusal {
  std::string message;  // UTF-8
  MessageIcon icon = MessageIcon::Warning;
  bool sizeOverLimit = false;    // the size box then reads msg::kSizeOverText
  bool tablesOverLimit = false;  // the date tables would pass kMostRunTableBytes
};

struct SetupCheck {
  const RecordFormat* format = nullptr;  // these three set when there is no refusal
  int64_t records = 0;                   // both at least 1
  int64_t columns = 0;
  std::optional<SetupRefusal> refusal;
};

// `clock` gives the run's moment, as the run reads it: ages are counted at it.
// `naming`: how a refused item's message names its keys.
SetupCheck CheckRunSetup(const Setup& setup, const Clock& clock, KeyNaming naming = KeyNaming::Key);

}  // namespace rowsmith
