/*
 * Writes and reads the options section of a FILE3 file. FormatOptionsSection compares each
 * option's text with that of a default-constructed OutputOptions, so only options that differ are
 * written. OptionsSectionReader collects its state across calls: the caller feeds each line after
 * the header to Read, in file order, and reads Options() after the last line.
 */
#include "settings/options_section.h"

#include <algorithm>

#include "platform/cp932.h"
#include "settings/settings_limits.h"

namespace rowsmith {
std::string FormatOptionsSection(const OutputOptions& options) {
  std::string lines;
  for (const OptionSpec& spec : OptionSpecs()) {
    const std::string value = OptionValueText(options, spec.key);
    // The comparison is on the written text, so an option whose text matches the default's is left
    // out.
    if (value == OptionValueText(OutputOptions{}, spec.key)) continue;  // defaults are left out
    lines += spec.key;
    lines += '=';
    lines += value;
    lines += kLineEnd;
  }
  // No changed option means no header either, so the section is absent.
  if (lines.empty()) return lines;
  return std::string(kOptionsHeader) + lines;
}

std::optional<ReadProblem> OptionsSectionReader::Read(std::string_view text, int lineNo) {
  const size_t equals = text.find('=');
  // An equals sign at position 0, as in "=1", leaves an empty key and is refused like a line
  // without one.
  if (equals == std::string_view::npos || equals == 0) {
    return ReadProblem{ReadProblem::NotOptionLine, lineNo};
  }
  const std::string_view key = text.substr(0, equals);
  const auto specs = OptionSpecs();
  const auto spec = std::find_if(specs.begin(), specs.end(),
                                 [&](const OptionSpec& one) { return one.key == key; });
  if (spec == specs.end()) {
    return ReadProblem{ReadProblem::UnknownOption, lineNo, 0, Cp932ToUtf8Lossy(key)};
  }
  // A key counts as seen only once its value has been taken.
  if (std::find(keysSeen_.begin(), keysSeen_.end(), spec->key) != keysSeen_.end()) {
    return ReadProblem{ReadProblem::DuplicateOption, lineNo, 0, std::string(key)};
  }
  if (!SetOptionValue(options_, key, text.substr(equals + 1))) {
    return ReadProblem{ReadProblem::BadOptionValue, lineNo, 0, std::string(key)};
  }
  keysSeen_.push_back(spec->key);
  return std::nullopt;
}

}  // namespace rowsmith
