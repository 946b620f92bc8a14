// Any bytes as a settings file: read as the file announces itself, and, for a
// file without header, as both answers to the question would have it; then
// read again behind each of the two headers. What is accepted is applied to a
// set-up and written back out, as opening then saving does.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/setup.h"
#include "settings/opened_settings.h"
#include "settings/settings_reader.h"
#include "settings/settings_writer.h"

namespace {

void ReadAndSave(std::string_view bytes, rowsmith::SettingsVariant variant) {
  rowsmith::ParsedSettings parsed = rowsmith::ParseSettings(bytes, variant);
  if (parsed.problem) return;
  rowsmith::Setup setup;
  rowsmith::ApplyOpenedSettings(parsed.settings, setup);
  rowsmith::FormatSettings(setup);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (std::optional<rowsmith::SettingsVariant> variant = rowsmith::VariantOfHeader(bytes)) {
    ReadAndSave(bytes, *variant);
  } else {
    ReadAndSave(bytes, rowsmith::SETTINGS_HEADERLESS);  // answered Yes; No reads nothing
  }
  ReadAndSave("[ROWSMITH_DEFINE_FILE2]\r\n" + std::string(bytes), rowsmith::SETTINGS_FILE2);
  ReadAndSave("[ROWSMITH_DEFINE_FILE1]\r\n" + std::string(bytes), rowsmith::SETTINGS_FILE1);
  return 0;
}
