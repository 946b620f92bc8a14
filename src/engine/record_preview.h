#pragma once
// The first records of a run, made in memory by the run's own writers, so that
// a tester sees what a file will hold before writing it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/run_part.h"
#include "model/output_options.h"
#include "model/setup.h"
#include "platform/clock.h"
#include "platform/encoding.h"
#include "types/param_check.h"

namespace rowsmith {

inline constexpr int64_t kMaxPreviewRecords = 1000;
// No preview holds more than this: records that are longer are shown cut.
inline constexpr size_t kMaxPreviewBytes = size_t{4} << 20;

struct RecordPreview {
  // UTF-8: the text a run of this set-up would show instead of writing; empty
  // when it would write.
  std::string refusal;
  // The first bytes of the file a run would write, in its encoding and with
  // its line ends.
  std::string bytes;
  // The records asked for are longer than kMaxPreviewBytes, which `bytes` then
  // holds exactly; the last record in it is cut.
  bool cut = false;
  // The byte-order mark and the header line, before the first record.
  size_t prologueBytes = 0;
  // Where each record ends in `bytes`, its line end included; the last is
  // bytes.size() when it is cut.
  std::vector<size_t> recordEnds;
  Encoding encoding = Encoding::Cp932;
  LineEnd lineEnd = LineEnd::CrLf;  // what ends every record but a cut one
  // The columns (CSV) or item positions (text) of a record, as the run has
  // them; 0 with a refusal.
  int64_t columns = 0;
  // The records of the part previewed (all of them for the whole run); the
  // preview shows the first of them. Empty with a refusal.
  RecordRange partRecords{1, 0};
};

// The first `records` records (taken as 1 .. kMaxPreviewRecords, and never more
// than the part holds) of the file a run of `setup` would write as `part`
// (only part 1 has the prologue), dates and times read from the set-up's
// fixed moment, else from `clock`. Refuses
// what a run refuses before it opens its file, judged on the whole set-up; the
// file name plays no part. Touches no file and asks nothing. `naming`: how a
// refused item's message names its keys.
RecordPreview PreviewRecords(const Setup& setup, int64_t records, const Clock& clock,
                             RunPart part = {}, KeyNaming naming = KeyNaming::Key);

}  // namespace rowsmith
