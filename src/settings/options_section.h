#pragma once
// The options section of a FILE3 file: the line "[ROWSMITH_OPTIONS]", then one
// "key=value" line for each option that is not at its default, in the order of
// the model's OptionSpecs(). The section is absent when every option is at its
// default.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/output_options.h"
#include "settings/settings_problem.h"

namespace rowsmith {

// The section with its header, every line ended by CR LF; empty when every
// option is at its default.
std::string FormatOptionsSection(const OutputOptions& options);

// Takes the lines after the section's header, one at a time.
class OptionsSectionReader {
 public:
  // `text` is the line without its line end. Nullopt when it is taken; the
  // problem, naming `lineNo`, when it is not "key=value" with a known key, its
  // first time, and a value the key takes.
  std::optional<ReadProblem> Read(std::string_view text, int lineNo);
  const OutputOptions& Options() const { return options_; }

 private:
  OutputOptions options_;
  std::vector<std::string_view> keysSeen_;
};

}  // namespace rowsmith
