#pragma once
// The options of a set-up beyond the window's boxes, kept in the options
// section of a settings file, set in the 出力オプション dialog and by
// rowsmith-batch's flags. Their defaults are what a set-up without them has
// always written: code page 932, CR LF, no header, values as they are.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/encoding.h"

namespace rowsmith {

enum class LineEnd { CrLf, Lf, Cr, None };
enum class Quoting {
  AsIs,     // values written as they are, quotes and commas included
  Rfc4180,  // quotes inside a quoted value doubled; a bare value that needs them quoted
};

struct OutputOptions {
  // Every value of the types after the seventeen is a function of the seed,
  // the item, the record and the draw: one seed, one file.
  uint64_t seed = 0;
  Encoding encoding = Encoding::Cp932;
  LineEnd lineEnd = LineEnd::CrLf;
  bool header = false;  // CSV only: a first line with the column names
  Quoting quoting = Quoting::AsIs;
  // 基準日時: the moment that every date and time item shows and ages are
  // counted at, in seconds from 1970-01-01 00:00:00 whose digits are shown as
  // they are (a FixedClock's); none: the clock, read when a run starts.
  std::optional<int64_t> now;

  bool IsDefault() const { return *this == OutputOptions{}; }
  bool operator==(const OutputOptions&) const = default;
};

// The bytes that end a record.
std::string_view LineEndBytes(LineEnd lineEnd);

// The options as key=value texts: the keys of a settings file's options
// section and of rowsmith-batch's flags (--encoding=utf-8 ..., the key with
// '-' for '_'). The English texts are rowsmith-batch's, said through its
// catalogue.
struct OptionSpec {
  std::string_view key;
  std::string_view label;                   // the 出力オプション dialog's label (Japanese)
  std::span<const std::string_view> words;  // the values a key takes; empty for a typed value
  std::string_view help;       // what --help says of it, in lines of at most 59 columns
  std::string_view valueName;  // a typed value's name in --help ("N"); empty for words
  std::string_view valueRule;  // what a typed value must be, as a refusal asks for it
  // Sets this option of `to` to its value in `from`.
  void (*take)(OutputOptions& to, const OutputOptions& from);
};

// Every option, in the order a settings file holds them.
std::span<const OptionSpec> OptionSpecs();

// The text of one option's value ("utf-8", "1", "12345", "2031-12-24 09:00:00";
// "" for no fixed moment).
std::string OptionValueText(const OutputOptions& options, std::string_view key);

// What a key's value may be, in words for a refusal (Japanese); empty for an
// unknown key.
std::string OptionValuesText(std::string_view key);

// Sets one option from its text; false, leaving `options` as it was, when the
// key is unknown or the text is not one of its values.
bool SetOptionValue(OutputOptions& options, std::string_view key, std::string_view text);

}  // namespace rowsmith
