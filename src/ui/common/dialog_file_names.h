#pragma once
// File names are bytes: a settings file named on the command line is opened
// and saved by its bytes. Qt's file dialogs carry names as text, and a name
// whose bytes are not UTF-8 comes back from them changed (each such byte read
// as U+FFFD), which names another file.
#include <optional>
#include <string>

namespace rowsmith {

// `nativePath` made absolute against the current folder, its bytes kept.
std::string AbsoluteNativePath(const std::string& nativePath);

// The native path a file dialog's choice names. `proposed` is the absolute
// native path the dialog was given to propose (may be empty). The proposed
// file, chosen as the dialog showed it, is `proposed` itself; a name the
// dialog carried unchanged is `chosen`; a name it changed is none at all.
std::optional<std::string> ChosenNativePath(const std::string& chosen, const std::string& proposed);

}  // namespace rowsmith
