#pragma once
// How a record writer stops. The run turns it into its outcome; nothing past
// the run sees it.

namespace rowsmith {

enum class WriterStatus {
  GEN_DONE = 0,       // every record written and flushed
  GEN_FAILED = -1,    // a write failed; the records before it are in the file
  GEN_CANCELLED = 2,  // stopped after a whole record
};

}  // namespace rowsmith
