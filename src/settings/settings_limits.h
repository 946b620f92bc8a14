#pragma once
// What the settings file can hold, shared by the writer and the reader so that
// every file the writer produces reads back unchanged.
#include <cstddef>
#include <optional>
#include <string_view>

#include "model/item_def.h"
#include "model/item_table.h"

namespace rowsmith {

inline constexpr std::string_view kCurrentHeader = "[ROWSMITH_DEFINE_FILE2]\r\n";
inline constexpr std::string_view kPreviousHeader = "[ROWSMITH_DEFINE_FILE1]\r\n";
inline constexpr std::string_view kLineEnd = "\r\n";

// A line, its line end included: older readers take each line into 256 bytes.
inline constexpr size_t kMaxLineBytes = 255;
// A box text stored as one line.
inline constexpr size_t kMaxBoxTextBytes = kMaxLineBytes - kLineEnd.size();
inline constexpr int kLinesPerItem = 7;
// The header and the four lines before the first item.
inline constexpr int kLinesBeforeItems = 5;

// No file of more bytes can be valid: it would need a longer line, or more
// lines than a header, four set-up lines, a full table and a partial block.
inline constexpr size_t kMaxSettingsFileBytes =
    kMaxLineBytes * (kLinesBeforeItems + kLinesPerItem * ItemTable::kCapacity + kLinesPerItem - 1);

enum class TextFault { TooLong, LineBreak, NulByte, NotCp932 };

// Why a text cannot be stored as one line of at most `maxBytes` bytes and read
// back unchanged; nullopt when it can.
std::optional<TextFault> CheckStoredText(std::string_view text, size_t maxBytes);

}  // namespace rowsmith
