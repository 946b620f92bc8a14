/*
 * Checks whether a text fits one stored line and decodes back, testing in order: length, line
 * feed, NUL, then code page 932.
 */
#include "settings/settings_limits.h"

#include "platform/cp932.h"

namespace rowsmith {

std::optional<TextFault> CheckStoredText(std::string_view text, size_t maxBytes) {
  if (text.size() > maxBytes) return TextFault::TooLong;
  if (text.find('\n') != std::string_view::npos) return TextFault::LineBreak;
  if (text.find('\0') != std::string_view::npos) return TextFault::NulByte;
  if (!Cp932ToUtf8(text)) return TextFault::NotCp932;
  return std::nullopt;
}

}  // namespace rowsmith
