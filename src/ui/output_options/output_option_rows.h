#pragma once
// The rows of the 出力オプション dialog, without widgets: one row per option
// of the model's table (OptionSpecs), with its label, the line that explains
// it and how it is edited. An option that takes words is a drop-down of them,
// said in Japanese; the seed is a box of digits, 基準日時 a box for its moment
// (empty: the clock). What a row stores is the
// model's text of the value, so the dialog, a settings file and
// rowsmith-batch read one and the same. Labels and messages are UTF-8; box
// texts and words ASCII.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/output_options.h"

namespace rowsmith {

struct OptionChoice {
  std::string_view word;  // the model's word, stored
  std::string_view text;  // what the drop-down shows
};

struct OutputOptionRow {
  std::string_view key;
  std::string_view label;
  std::string_view explanation;
  std::vector<OptionChoice> choices;  // empty: a box
  int maxBytes = 0;                   // what the box admits
  bool digitsOnly = false;            // a box that takes typed digits only
};

std::vector<OutputOptionRow> OutputOptionRows();

// Stores a row's text (a box's text or a choice's word) into `options`; the
// problem in words when it is not a value of the row.
std::optional<std::string> StoreOptionText(const OutputOptionRow& row, std::string_view text,
                                           OutputOptions& options);

}  // namespace rowsmith
