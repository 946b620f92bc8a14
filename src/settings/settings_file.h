#pragma once
// The settings file: one complete set-up saved as CR LF lines in code page 932,
// and read back (current format, the previous format, or a file without header
// on the user's confirmation). Settings files are untrusted input.
#include <optional>
#include <string>
#include <string_view>

#include "model/item_table.h"
#include "model/setup.h"
#include "platform/prompt.h"

namespace rowsmith {

enum SettingsVariant { SETTINGS_CURRENT, SETTINGS_PREVIOUS, SETTINGS_HEADERLESS };

// What opening a file yields. The caller applies it in one go (boxes, then the
// mode when genType is set, then the items) and then shows OpenedMessage.
struct OpenedSettings {
  std::string recordCountText;  // code page 932, as stored
  std::string itemCountText;
  std::string outputNameText;
  std::optional<int> genType;  // nullopt: not 1..7, so the mode stays as it was
  ItemTable items;
  SettingsVariant variant = SETTINGS_CURRENT;
};

// Writes the file and tells the user the outcome through `prompt`. True when saved.
bool SaveSettingsFile(const std::string& nativePath, const Setup& setup, Prompt& prompt);

// Reads the file, asking and telling through `prompt` (previous-version notice,
// the headerless question, refusals). Nullopt when nothing may change: the file
// could not be opened or read, or the user declined.
std::optional<OpenedSettings> OpenSettingsFile(const std::string& nativePath, Prompt& prompt);

// The closing message after the caller has applied an opened file.
std::string_view OpenedMessage(SettingsVariant variant);

}  // namespace rowsmith
