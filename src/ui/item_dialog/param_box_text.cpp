#include "ui/item_dialog/param_box_text.h"

#include "model/item_params.h"

namespace rowsmith {
namespace {

constexpr char kEscape = '\\';

bool IsList(ParamKind kind) {
  return kind == ParamKind::List || kind == ParamKind::IntegerList || kind == ParamKind::WordList;
}

bool IsEscapable(char c) {
  return c == ';' || c == '|' || c == kEscape;
}

// Calls `onChar` with each character of `text`: a double-byte character, a
// backslash with the byte it escapes, or a single byte.
template <class OnChar>
void ForEachListChar(std::string_view text, OnChar&& onChar) {
  for (size_t i = 0; i < text.size();) {
    const bool more = i + 1 < text.size();
    const bool pair = more && (IsCp932LeadByte(static_cast<unsigned char>(text[i])) ||
                               (text[i] == kEscape && IsEscapable(text[i + 1])));
    const size_t length = pair ? 2 : 1;
    onChar(text.substr(i, length));
    i += length;
  }
}

}  // namespace

std::string BoxTextOfValue(const ParamSpec& spec, std::string_view escaped) {
  if (!IsList(spec.kind)) return UnescapeValue(escaped);
  std::string box;
  ForEachListChar(escaped,
                  [&](std::string_view c) { box += c == "\\;" ? std::string_view(";") : c; });
  return box;
}

std::optional<std::string> ValueOfBoxText(const ParamSpec& spec, std::string_view boxText) {
  if (boxText.empty() && spec.defaultValue.empty()) return std::nullopt;
  if (!IsList(spec.kind)) return EscapeValue(boxText);
  std::string value;
  ForEachListChar(boxText, [&](std::string_view c) {
    if (c == ";" || c == "\\") {
      value += kEscape;  // a bare ";" and a backslash that escapes nothing
    }
    value += c;
  });
  return value;
}

}  // namespace rowsmith
