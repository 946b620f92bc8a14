#pragma once
// The settings file: one complete set-up saved as CR LF lines in code page 932,
// and read back (current format, the previous format, or a file without header
// on the user's confirmation). Settings files are untrusted input.
#include <optional>
#include <string>
#include <string_view>

#include "model/setup.h"
#include "platform/prompt.h"
#include "settings/opened_settings.h"

namespace rowsmith {

// Writes the file and tells the user the outcome through `prompt`. True when saved.
// The file is replaced whole or not at all (see whole_file_write.h). A set-up
// with a text that would not read back unchanged (a box text over 253 bytes, an
// item text over 127, a line break, NUL or a byte that is not code page 932) is
// refused with a message and nothing is written; see settings_writer.h.
bool SaveSettingsFile(const std::string& nativePath, const Setup& setup, Prompt& prompt);

// Reads the file, asking and telling through `prompt` (previous-version notice,
// the headerless question, refusals). Nullopt when nothing may change: the file
// could not be opened or read (a directory, no right, larger than any valid
// file), the user declined, or its content was refused (see settings_reader.h).
std::optional<OpenedSettings> OpenSettingsFile(const std::string& nativePath, Prompt& prompt);

// The closing message after the caller has applied an opened file.
std::string_view OpenedMessage(SettingsVariant variant);

}  // namespace rowsmith
