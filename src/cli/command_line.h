#pragma once
// rowsmith-batch [-y|--yes] [-q|--quiet] [-o PATH|--output PATH] [--now MOMENT]
//                [--threads N] [--parts N [--part K]] [--seed N] SETTINGS_FILE
// rowsmith-batch --preview N [--raw] [-y|--yes] SETTINGS_FILE
// rowsmith-batch --layout[=text|csv|json] [-y|--yes] SETTINGS_FILE
// rowsmith-batch --list-types
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/scheduler_part.h"
#include "engine/run_part.h"
#include "model/output_options.h"

namespace rowsmith {

// How --layout prints: a table for people, or CSV or JSON for scripts.
enum class LayoutFormat { Text, Csv, Json };

struct BatchOptions {
  bool assumeYes = false;  // answer every question Yes instead of asking
  bool quiet = false;      // no progress bar
  bool help = false;
  bool version = false;
  bool listTypes = false;             // --list-types: print every data type and exit
  std::optional<std::string> output;  // as given (UTF-8, native)
  std::string settingsPath;           // as given (native)
  // --preview N: print the first N records (1 .. 1000) instead of writing the file.
  std::optional<int64_t> previewRecords;
  bool raw = false;  // --raw: print them as written (code page 932, CR LF), not as UTF-8 with LF
  int threads = 0;   // --threads; 0 for one per usable processor
  std::optional<int64_t> parts;  // --parts N
  std::optional<int64_t> part;   // --part K, 1-based
  // The options of the model's table given as --seed, --encoding ... --now:
  // each value parsed once into `optionValues`; those given replace the
  // settings file's (WithGivenOptions).
  OutputOptions optionValues;
  std::vector<const OptionSpec*> optionsGiven;
  bool layout = false;  // --layout: print the record layout instead of writing
  LayoutFormat layoutFormat = LayoutFormat::Text;
};

struct ParsedCommandLine {
  BatchOptions options;
  std::string error;  // not empty: a usage error, described for the user
};

// `args` without the program name. Short options may be grouped (-yq) and take
// their value attached or as the next argument; long options take "=VALUE" or
// the next argument; "--" ends the options. --help, --version and
// --list-types need no file.
ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args);

std::string UsageText();

// `base` (a settings file's options) with the options the command line gave.
OutputOptions WithGivenOptions(const BatchOptions& options, OutputOptions base);

// The part to write: --part K of --parts N, or, without --part, the one a
// scheduler's array task is given in `environment` (scheduler_part.h); the
// whole run without --parts.
PartChoice ChoosePart(const BatchOptions& options, const EnvironmentLookup& environment);

}  // namespace rowsmith
