#pragma once
// What the settings file can hold, shared by the writer and the reader so that
// every file the writer produces reads back unchanged.
//
// FILE2, FILE1 and a file without header: every line at most 255 bytes with
// its line end, as older readers take each line into 256 bytes.
// FILE3: the parameter line of an item at most 8,192 bytes with its CR LF
// (room for lists such as the 47 prefecture names as choices), every other
// line 255; the options section at most one line per option key.
// The file-size cap follows from these, per format.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

#include "model/item_def.h"
#include "model/item_table.h"
#include "settings/opened_settings.h"

namespace rowsmith {

inline constexpr std::string_view kFile3Header = "[ROWSMITH_DEFINE_FILE3]\r\n";
inline constexpr std::string_view kFile2Header = "[ROWSMITH_DEFINE_FILE2]\r\n";
inline constexpr std::string_view kFile1Header = "[ROWSMITH_DEFINE_FILE1]\r\n";
// Where an item block would start in a FILE3 file; item numbers are printed
// as numbers, so a block never starts with it.
inline constexpr std::string_view kOptionsHeader = "[ROWSMITH_OPTIONS]\r\n";
inline constexpr std::string_view kLineEnd = "\r\n";

// A line, its line end included.
inline constexpr size_t kMaxLineBytes = 255;
// A FILE3 parameter line, its line end included.
inline constexpr size_t kMaxParamLineBytes = 8192;
// A box text stored as one line.
inline constexpr size_t kMaxBoxTextBytes = kMaxLineBytes - kLineEnd.size();
// The parameter line without its line end.
inline constexpr size_t kMaxParamTextBytes = kMaxParamLineBytes - kLineEnd.size();
// Item number, type code, type name, text, data length, initial value, increment.
inline constexpr int kLinesPerFile2Item = 7;
// The same and the parameter line.
inline constexpr int kLinesPerFile3Item = kLinesPerFile2Item + 1;
// The header and the four lines before the first item.
inline constexpr int kLinesBeforeItems = 5;
// Option keys the options section may ever hold; each key at most once.
inline constexpr int kMaxOptionKeys = 16;

// No file of more bytes can be valid: it would need a longer line, or more
// lines than a header, four set-up lines, a full table and a partial block.
inline constexpr size_t kMaxFile2Bytes =
    kMaxLineBytes *
    (kLinesBeforeItems + kLinesPerFile2Item * ItemTable::kCapacity + kLinesPerFile2Item - 1);
// A FILE3 file ends after a whole block or its options section.
inline constexpr size_t kMaxFile3Bytes =
    kMaxLineBytes * kLinesBeforeItems +
    (kMaxLineBytes * kLinesPerFile2Item + kMaxParamLineBytes) * ItemTable::kCapacity +
    kMaxLineBytes * (1 + kMaxOptionKeys);
// The most a reader takes in before it knows the format.
inline constexpr size_t kMaxSettingsFileBytes = std::max(kMaxFile2Bytes, kMaxFile3Bytes);

// The cap of a format; a file without header is read as FILE2 is.
constexpr size_t MaxFileBytes(SettingsVariant variant) {
  return variant == SETTINGS_FILE3 ? kMaxFile3Bytes : kMaxFile2Bytes;
}

enum class TextFault { TooLong, LineBreak, NulByte, NotCp932 };

// Why a text cannot be stored as one line of at most `maxBytes` bytes and read
// back unchanged; nullopt when it can.
std::optional<TextFault> CheckStoredText(std::string_view text, size_t maxBytes);

}  // namespace rowsmith
