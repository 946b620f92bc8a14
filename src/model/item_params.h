#pragma once
// An item's parameters: key=value pairs, as the parameter line of a settings
// file holds them and the item dialog edits them. Texts are code page 932.
//
// The line is "key=value;key=value". Inside a value, "\;", "\|" and "\\" stand
// for ";", "|" and "\"; no other byte follows a backslash. The line is read
// character by character, so the second byte of a double-byte character (0x5C
// in 表 or ソ) is never taken for a backslash. Values are held as written, with
// their escapes, so that a list value can still be split at its bare "|".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rowsmith {

struct ItemParam {
  std::string key;
  std::string value;  // escaped as in the line

  bool operator==(const ItemParam&) const = default;
};

class ParamList {
 public:
  ParamList() = default;
  explicit ParamList(std::vector<ItemParam> params) : params_(std::move(params)) {}

  bool Empty() const { return params_.empty(); }
  const std::vector<ItemParam>& All() const { return params_; }
  // The escaped value of `key`, if present.
  std::optional<std::string_view> Find(std::string_view key) const;
  // Sets `key` to an escaped value, replacing it or adding it at the end.
  void Set(std::string_view key, std::string_view value);
  void Erase(std::string_view key);

  bool operator==(const ParamList&) const = default;

 private:
  std::vector<ItemParam> params_;
};

// Why a parameter line cannot be read.
struct ParamLineProblem {
  // HalfCharacter: the line ends in the first byte of a double-byte character.
  enum Kind { NoEquals, EmptyKey, BadEscape, DuplicateKey, HalfCharacter } kind;
  std::string pair;  // the offending pair as written (code page 932)
};

struct ParsedParamLine {
  ParamList params;
  std::optional<ParamLineProblem> problem;
};

// Splits a line at its bare ";" and each pair at its first "=". Nothing is
// trimmed; an empty line is an empty list.
ParsedParamLine ParseParamLine(std::string_view line);
// The line of `params`, in their order.
std::string FormatParamLine(const ParamList& params);

// The text an escaped value stands for.
std::string UnescapeValue(std::string_view escaped);
// A text as a value: ";", "|" and "\" escaped.
std::string EscapeValue(std::string_view text);
// A list value split at its bare "|", each element unescaped. An empty value
// is an empty list.
std::vector<std::string> SplitListValue(std::string_view escaped);
// The list value of `elements`, each escaped.
std::string JoinListValue(const std::vector<std::string>& elements);

// True for the first byte of a double-byte code page 932 character.
constexpr bool IsCp932LeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

}  // namespace rowsmith
