/*
 * Reads and writes an item's parameter line. ScanBareBytes walks the text one character at a time,
 * stepping over a double-byte character's trail byte and the byte after a backslash. SplitBare and
 * PairFault build on it, so separators count only where they stand bare. Values stay escaped
 * inside ParamList, and only UnescapeValue and SplitListValue give their plain text.
 */
#include "model/item_params.h"

#include <algorithm>

namespace rowsmith {
namespace {

constexpr char kEscape = '\\';

bool IsEscapable(char c) {
  return c == ';' || c == '|' || c == kEscape;
}

// Calls `onByte(index)` for every byte of `text` that stands alone: not the
// second byte of a double-byte character and not the byte after a backslash.
// Returns the fault at a backslash that escapes nothing, or at a lead byte that
// ends the text.
template <class OnByte>
std::optional<ParamLineProblem::Kind> ScanBareBytes(std::string_view text, OnByte&& onByte) {
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (IsCp932LeadByte(byte)) {
      if (i + 1 >= text.size()) return ParamLineProblem::HalfCharacter;
      ++i;
    } else if (text[i] == kEscape) {
      if (i + 1 >= text.size() || !IsEscapable(text[i + 1])) return ParamLineProblem::BadEscape;
      ++i;
    } else {
      onByte(i);
    }
  }
  return std::nullopt;
}

// The pieces of `text` between its bare `separator` bytes.
std::vector<std::string_view> SplitBare(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  // The scan's fault is dropped here, because a fault stops the walk: the rest of the text lands
  // in the last piece, where PairFault scans it again. In a\;b;c the escaped ";" at index 2 is
  // skipped and the bare one at index 4 splits, giving a\;b and c.
  ScanBareBytes(text, [&](size_t i) {
    if (text[i] != separator) return;
    pieces.push_back(text.substr(start, i - start));
    start = i + 1;
  });
  // The last piece is always added, so "a;" gives "a" and "", and an empty text gives one empty
  // piece.
  pieces.push_back(text.substr(start));
  return pieces;
}

// Why `pair` cannot join `params`; nullopt when it can.
std::optional<ParamLineProblem::Kind> PairFault(std::string_view pair,
                                                const std::vector<ItemParam>& params) {
  if (auto fault = ScanBareBytes(pair, [](size_t) {})) return fault;
  const size_t equals = pair.find('=');
  if (equals == std::string_view::npos) return ParamLineProblem::NoEquals;
  if (equals == 0) return ParamLineProblem::EmptyKey;
  const std::string_view key = pair.substr(0, equals);
  // A key is checked only against the pairs already accepted, so in "a=1;a=2" the first pair stays
  // and "a=2" is the one reported.
  if (std::any_of(params.begin(), params.end(),
                  [&](const ItemParam& param) { return param.key == key; })) {
    return ParamLineProblem::DuplicateKey;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string_view> ParamList::Find(std::string_view key) const {
  // The first match wins. The view points into the stored value, so it may not outlast a later Set
  // or Erase.
  auto it = std::find_if(params_.begin(), params_.end(),
                         [&](const ItemParam& param) { return param.key == key; });
  if (it == params_.end()) return std::nullopt;
  return std::string_view(it->value);
}

void ParamList::Set(std::string_view key, std::string_view value) {
  // An existing key keeps its place and only its value changes; a new key goes last, so
  // FormatParamLine keeps the order.
  for (ItemParam& param : params_) {
    if (param.key == key) {
      param.value = value;
      return;
    }
  }
  params_.push_back({std::string(key), std::string(value)});
}

void ParamList::Erase(std::string_view key) {
  std::erase_if(params_, [&](const ItemParam& param) { return param.key == key; });
}

ParsedParamLine ParseParamLine(std::string_view line) {
  ParsedParamLine parsed;
  if (line.empty()) return parsed;
  std::vector<ItemParam> params;
  for (std::string_view pair : SplitBare(line, ';')) {
    // Parsing stops at the first faulty pair and drops the pairs already read, so a line with a
    // problem yields an empty list.
    if (std::optional<ParamLineProblem::Kind> fault = PairFault(pair, params)) {
      parsed.problem = ParamLineProblem{*fault, std::string(pair)};
      return parsed;
    }
    const size_t equals = pair.find('=');
    // The split is at the first "=", so "k=a=b" gives key "k" and value "a=b", and "k=" gives an
    // empty value.
    params.push_back({std::string(pair.substr(0, equals)), std::string(pair.substr(equals + 1))});
  }
  parsed.params = ParamList(std::move(params));
  return parsed;
}

std::string FormatParamLine(const ParamList& params) {
  std::string line;
  for (const ItemParam& param : params.All()) {
    if (!line.empty()) line += ';';
    line += param.key;
    line += '=';
    line += param.value;
  }
  return line;
}

std::string UnescapeValue(std::string_view escaped) {
  std::string text;
  text.reserve(escaped.size());
  for (size_t i = 0; i < escaped.size(); ++i) {
    const auto byte = static_cast<unsigned char>(escaped[i]);
    // A lead byte and its trail byte are copied together, so a trail 0x5C is never read as an
    // escape. A backslash yields whatever byte follows it; one at the very end is kept.
    if (IsCp932LeadByte(byte) && i + 1 < escaped.size()) {
      text += escaped[i];
      text += escaped[++i];
    } else if (escaped[i] == kEscape && i + 1 < escaped.size()) {
      text += escaped[++i];
    } else {
      text += escaped[i];
    }
  }
  return text;
}

std::string EscapeValue(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (IsCp932LeadByte(byte) && i + 1 < text.size()) {
      escaped += text[i];
      escaped += text[++i];
      continue;
    }
    // For a;b|c this gives a\;b\|c.
    if (IsEscapable(text[i])) escaped += kEscape;
    escaped += text[i];
  }
  return escaped;
}

std::vector<std::string> SplitListValue(std::string_view escaped) {
  std::vector<std::string> elements;
  if (escaped.empty()) return elements;
  for (std::string_view piece : SplitBare(escaped, '|')) elements.push_back(UnescapeValue(piece));
  return elements;
}

std::string JoinListValue(const std::vector<std::string>& elements) {
  std::string joined;
  for (size_t i = 0; i < elements.size(); ++i) {
    if (i > 0) joined += '|';
    joined += EscapeValue(elements[i]);
  }
  return joined;
}

}  // namespace rowsmith
