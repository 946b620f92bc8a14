#include "settings/options_section.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/cp932.h"
#include "settings/settings_limits.h"

namespace rowsmith {
namespace {

std::optional<std::string> FormatSeed(const OutputOptions& options) {
  if (options.seed == OutputOptions{}.seed) return std::nullopt;
  return std::to_string(options.seed);
}

// Digits only: a sign or a blank is a typo, not a seed.
bool ReadSeed(std::string_view value, OutputOptions& options) {
  if (value.empty() ||
      !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  uint64_t seed = 0;
  auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
  if (error != std::errc() || end != value.data() + value.size()) return false;
  options.seed = seed;
  return true;
}

constexpr std::array kOptionKeys{
    OptionKey{"seed", "0〜18446744073709551615の整数", FormatSeed, ReadSeed},
};
static_assert(kOptionKeys.size() <= kMaxOptionKeys, "the file-size cap counts on it");

}  // namespace

std::span<const OptionKey> OptionKeys() {
  return kOptionKeys;
}

const OptionKey* FindOptionKey(std::string_view key) {
  for (const OptionKey& option : kOptionKeys) {
    if (option.key == key) return &option;
  }
  return nullptr;
}

std::string FormatOptionsSection(const OutputOptions& options) {
  std::string lines;
  for (const OptionKey& option : kOptionKeys) {
    if (std::optional<std::string> value = option.format(options)) {
      lines += option.key;
      lines += '=';
      lines += *value;
      lines += kLineEnd;
    }
  }
  if (lines.empty()) return lines;
  return std::string(kOptionsHeader) + lines;
}

std::optional<ReadProblem> OptionsSectionReader::Read(std::string_view text, int lineNo) {
  const size_t equals = text.find('=');
  if (equals == std::string_view::npos || equals == 0) {
    return ReadProblem{ReadProblem::NotOptionLine, lineNo};
  }
  const std::string_view key = text.substr(0, equals);
  const OptionKey* option = FindOptionKey(key);
  if (!option) return ReadProblem{ReadProblem::UnknownOption, lineNo, 0, Cp932ToUtf8Lossy(key)};
  if (std::find(keysSeen_.begin(), keysSeen_.end(), option->key) != keysSeen_.end()) {
    return ReadProblem{ReadProblem::DuplicateOption, lineNo, 0, std::string(key)};
  }
  if (!option->read(text.substr(equals + 1), options_)) {
    return ReadProblem{ReadProblem::BadOptionValue, lineNo, 0, std::string(key)};
  }
  keysSeen_.push_back(option->key);
  return std::nullopt;
}

}  // namespace rowsmith
