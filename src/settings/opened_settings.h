#pragma once
// What opening a settings file yields, before anything in the window changes.
#include <optional>
#include <string>

#include "model/item_table.h"
#include "model/output_options.h"
#include "model/setup.h"

namespace rowsmith {

// The format a file announces in its first line: FILE3 (parameters and
// options), FILE2, the previous FILE1 (type codes converted), or none.
enum SettingsVariant { SETTINGS_FILE3, SETTINGS_FILE2, SETTINGS_FILE1, SETTINGS_HEADERLESS };

// The caller applies it in one go (boxes, then the mode when genType is set,
// then the items) and then shows OpenedMessage.
struct OpenedSettings {
  std::string recordCountText;  // code page 932, as stored
  std::string itemCountText;
  std::string outputNameText;
  std::optional<int> genType;  // nullopt: not 1..7, so the mode stays as it was
  ItemTable items;             // replaces the whole table, even when empty
  OutputOptions options;       // replaces the options; files without any hold the defaults
  SettingsVariant variant = SETTINGS_FILE2;
};

// What a set-up holds after `opened` is applied to it, as the window applies it.
void ApplyOpenedSettings(const OpenedSettings& opened, Setup& setup);

}  // namespace rowsmith
