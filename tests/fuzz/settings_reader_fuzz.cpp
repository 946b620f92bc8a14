// Any bytes as a settings file: read as the file announces itself, and, for a
// file without header, as both answers to the question would have it; then
// read again behind each of the three headers. What is accepted is applied to
// a set-up and saved, as opening then saving does; the saved file must open
// to the same set-up and save to the same bytes again.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/setup.h"
#include "settings/opened_settings.h"
#include "settings/settings_reader.h"
#include "settings/settings_writer.h"

namespace {

void Require(bool holds) {
  if (!holds) __builtin_trap();
}

std::string Joined(const rowsmith::FormattedSettings& formatted) {
  std::string bytes;
  for (const std::string& write : formatted.writes) bytes += write;
  return bytes;
}

// Nullopt when the bytes are refused.
std::optional<rowsmith::Setup> Open(std::string_view bytes, rowsmith::SettingsVariant variant) {
  rowsmith::ParsedSettings parsed = rowsmith::ParseSettings(bytes, variant);
  if (parsed.problem) {
    rowsmith::ReadRefusalMessage(*parsed.problem);
    return std::nullopt;
  }
  rowsmith::Setup setup;
  rowsmith::ApplyOpenedSettings(parsed.settings, setup);
  return setup;
}

void OpenAndSave(std::string_view bytes, rowsmith::SettingsVariant variant) {
  std::optional<rowsmith::Setup> opened = Open(bytes, variant);
  if (!opened) return;
  rowsmith::FormattedSettings formatted = rowsmith::FormatSettings(*opened);
  Require(!formatted.problem);  // what was read can be saved
  const std::string saved = Joined(formatted);
  std::optional<rowsmith::SettingsVariant> savedVariant = rowsmith::VariantOfHeader(saved);
  Require(savedVariant.has_value());
  std::optional<rowsmith::Setup> reopened = Open(saved, *savedVariant);
  Require(reopened == opened);
  Require(Joined(rowsmith::FormatSettings(*reopened)) == saved);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (std::optional<rowsmith::SettingsVariant> variant = rowsmith::VariantOfHeader(bytes)) {
    OpenAndSave(bytes, *variant);
  } else {
    OpenAndSave(bytes, rowsmith::SETTINGS_HEADERLESS);  // answered Yes; No reads nothing
  }
  OpenAndSave("[ROWSMITH_DEFINE_FILE3]\r\n" + std::string(bytes), rowsmith::SETTINGS_FILE3);
  OpenAndSave("[ROWSMITH_DEFINE_FILE2]\r\n" + std::string(bytes), rowsmith::SETTINGS_FILE2);
  OpenAndSave("[ROWSMITH_DEFINE_FILE1]\r\n" + std::string(bytes), rowsmith::SETTINGS_FILE1);
  return 0;
}
