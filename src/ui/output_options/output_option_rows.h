#pragma once
// The rows of the 出力オプション dialog, without widgets: each row is one
// option of OutputOptions with its label, the line that explains it, what its
// box admits, and how its text is shown and read. The dialog makes one box
// per row, so an option is added here and nowhere else. Labels and messages
// are UTF-8; box texts ASCII.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/output_options.h"

namespace rowsmith {

struct OutputOptionRow {
  std::string_view label;
  std::string_view explanation;
  int maxBytes;          // what the box admits
  bool typedDigitsOnly;  // the box takes typed digits only
  std::string (*show)(const OutputOptions& options);
  // Stores the box text into `options`; the problem in words when it cannot.
  std::optional<std::string> (*store)(std::string_view text, OutputOptions& options);
};

std::span<const OutputOptionRow> OutputOptionRows();

}  // namespace rowsmith
