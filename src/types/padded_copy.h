#pragma once
// Copying texts that can be read ValueWriter::kSlack bytes past their end:
// those of the tables (tables::TextPool pads them) and of a RunTexts.
#include <cstring>
#include <string_view>

#include "tables/text_pool.h"
#include "types/value_writer.h"

namespace rowsmith {

static_assert(tables::TextPool::kReadableAfter >= ValueWriter::kSlack);

// Writes `text` at `at`, which has room for its size and kSlack more, and
// returns its end: a short text is one move of fixed size instead of a call
// of its exact length.
inline char* CopyPadded(std::string_view text, char* at) {
  if (text.size() <= ValueWriter::kSlack) {
    std::memcpy(at, text.data(), ValueWriter::kSlack);  // a constant size: a move, no call
  } else {
    std::memcpy(at, text.data(), text.size());
  }
  return at + text.size();
}

}  // namespace rowsmith
