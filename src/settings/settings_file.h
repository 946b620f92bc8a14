#pragma once
// The settings file: one complete set-up saved as CR LF lines in code page 932,
// and read back (FILE3, FILE2, the previous FILE1, or a file without header on
// the user's confirmation). Settings files are untrusted input.
#include <optional>
#include <string>
#include <string_view>

#include "model/setup.h"
#include "platform/prompt.h"
#include "settings/opened_settings.h"
#include "types/param_check.h"

namespace rowsmith {

// Writes the file and tells the user the outcome through `prompt`. True when saved.
// The file is replaced whole or not at all (see whole_file_write.h). A set-up
// that would not read back unchanged (see save_check.h) is refused with a
// message and nothing is written.
bool SaveSettingsFile(const std::string& nativePath, const Setup& setup, Prompt& prompt);

// Reads the file, asking and telling through `prompt` (previous-version notice,
// the headerless question, refusals). Nullopt when nothing may change: the file
// could not be opened or read (a directory, no right, larger than any valid
// file of its format), the user declined, or its content was refused (see
// settings_reader.h). `naming`: how a refusal names an item's keys.
std::optional<OpenedSettings> OpenSettingsFile(const std::string& nativePath, Prompt& prompt,
                                               KeyNaming naming = KeyNaming::Key);

// The closing message after the caller has applied an opened file.
std::string_view OpenedMessage(SettingsVariant variant);

}  // namespace rowsmith
