/*
 * Parses rowsmith-batch's arguments into BatchOptions in one pass, stopping at the first usage
 * error, then checks how the options combine and that exactly one settings file was given. The
 * flags for output options come from the model's option table: each entry's key becomes a --flag
 * whose value is parsed into optionValues, and the entry is remembered in optionsGiven.
 * WithGivenOptions later replays those entries over a settings file's options. UsageText builds
 * its help for those flags from the same table, and ChoosePart picks the part to write from the
 * flags or from a scheduler's environment.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "cli/translation.h"
#include "engine/record_preview.h"
#include "model/output_options.h"

namespace rowsmith {
namespace {

// "1" .. "1000" exactly: digits only, no sign or blanks, so that a typo is never
// taken for a different count.
std::optional<int64_t> PreviewCountOf(std::string_view text) {
  // At most four characters, so the running count stays below 10000 and cannot overflow.
  if (text.empty() || text.size() > 4) return std::nullopt;
  int64_t count = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    count = count * 10 + (c - '0');
  }
  // Zero is refused, as is anything above kMaxPreviewRecords.
  if (count < 1 || count > kMaxPreviewRecords) return std::nullopt;
  return count;
}

// Upper bounds for --threads and for --parts and --part.
constexpr int64_t kMaxThreads = 1024;
constexpr int64_t kMaxParts = 1000000;

// A text of the model's option table through the catalogue; the table's
// texts are literals, so each view ends where its C string does.
const char* TrTable(std::string_view english) {
  // Tr takes a C string, so this relies on the table's views starting at literals that end in a
  // NUL.
  return Tr(english.data());
}

// The flag of an option of the model's table: its key with '-' for '_'.
std::string FlagName(const OptionSpec& spec) {
  std::string name(spec.key);
  // For example, the key "line_end" gives the flag name "line-end", used as --line-end.
  std::replace(name.begin(), name.end(), '_', '-');
  return name;
}

const OptionSpec* OptionOfFlag(std::string_view name) {
  // A linear search that rebuilds each spec's flag name on every call; nullptr when no table
  // option has that name.
  for (const OptionSpec& spec : OptionSpecs()) {
    if (FlagName(spec) == name) return &spec;
  }
  return nullptr;
}

// An option whose words are 0 and 1 is a flag: given bare, it is 1.
bool IsOnOff(const OptionSpec& spec) {
  // Only a spec whose words are exactly {"0", "1"}, in that order, counts as on/off.
  return spec.words.size() == 2 && spec.words[0] == "0" && spec.words[1] == "1";
}

// "cp932, utf-8, utf-8-bom, euc-jp" with `separator` between the words.
std::string WordsText(const OptionSpec& spec, std::string_view separator) {
  std::string words;
  for (std::string_view word : spec.words) {
    if (!words.empty()) words += separator;
    words += word;
  }
  return words;
}

class ArgumentParser {
 public:
  explicit ArgumentParser(std::span<const std::string_view> args) : args_(args) {}

  ParsedCommandLine Parse() {
    std::vector<std::string_view> files;
    bool optionsEnded = false;
    // The loop stops at the first error, so the remaining arguments are never read.
    while (next_ < args_.size() && result_.error.empty()) {
      std::string_view arg = args_[next_++];
      // "-" alone, one-character arguments, anything not starting with '-' and everything after
      // "--" are taken as file names.
      if (optionsEnded || arg == "-" || arg.size() < 2 || arg[0] != '-') {
        files.push_back(arg);
      } else if (arg == "--") {
        optionsEnded = true;
      } else if (arg.starts_with("--")) {
        LongOption(arg.substr(2));
      } else {
        ShortOptions(arg.substr(1));
      }
    }
    // Help, version and list-types return before the file and combination checks, so they need no
    // settings file; a usage error found while parsing still wins over them.
    if (!result_.error.empty() || result_.options.help || result_.options.version ||
        result_.options.listTypes) {
      return result_;
    }
    // The combination checks run after every argument is read, so the order of the flags on the
    // command line does not matter.
    CheckPreviewOptions();
    if (result_.error.empty()) CheckPart();
    if (!result_.error.empty()) return result_;
    // Exactly one settings file is accepted; none and two or more get different messages.
    if (files.size() != 1) {
      Fail(files.empty() ? Tr("no settings file given") : Tr("more than one settings file given"));
    } else {
      result_.options.settingsPath = files.front();
    }
    return result_;
  }

 private:
  void CheckPart() {
    const BatchOptions& options = result_.options;
    if (!options.part) return;
    if (!options.parts) return Fail(Tr("--part needs --parts"));
    // Both numbers are already at least 1 (WholeNumber), so only part > parts needs refusing; for
    // example --parts 4 --part 5 fails.
    if (*options.part > *options.parts) {
      Fail(Tr("--part %1 is past --parts %2",
              {std::to_string(*options.part), std::to_string(*options.parts)}));
    }
  }

  void LongOption(std::string_view text) {
    size_t equals = text.find('=');
    std::string_view name = text.substr(0, equals);
    std::optional<std::string_view> attached;
    if (equals != std::string_view::npos) attached = text.substr(equals + 1);

    // These four always take a value, either attached after '=' or from the next argument;
    // "--output=" gives an empty path.
    if (name == "output" || name == "threads" || name == "parts" || name == "part") {
      std::optional<std::string_view> value = attached;
      if (!value) value = TakeValue("--" + std::string(name));
      if (value) SetValue(name, *value);
      return;
    }
    if (name == "preview") return PreviewValue(attached);
    // Table options are matched before --layout and the plain flags below, so a table key with one
    // of those names would shadow them.
    if (const OptionSpec* spec = OptionOfFlag(name)) {
      std::optional<std::string_view> value = attached;
      // A bare on/off flag means 1 and never takes the next argument: "--header 0" leaves "0" as a
      // file name, while "--header=0" works.
      if (!value && IsOnOff(*spec)) value = "1";
      if (!value) value = TakeValue("--" + std::string(name));
      if (value) OutputOption(*spec, name, *value);
      return;
    }
    // The --layout format is read only when attached; a bare --layout means text, and "--layout
    // csv" leaves "csv" as a file name.
    if (name == "layout") return LayoutValue(attached.value_or("text"));
    bool* flag = name == "yes"          ? &result_.options.assumeYes
                 : name == "quiet"      ? &result_.options.quiet
                 : name == "help"       ? &result_.options.help
                 : name == "version"    ? &result_.options.version
                 : name == "raw"        ? &result_.options.raw
                 : name == "list-types" ? &result_.options.listTypes
                                        : nullptr;
    if (!flag) return Fail(Tr("unrecognized option '--%1'", {name}));
    // Plain flags take no value: "--yes=1" is refused.
    if (attached) return Fail(Tr("option '--%1' doesn't allow an argument", {name}));
    *flag = true;
  }

  void SetValue(std::string_view name, std::string_view value) {
    BatchOptions& options = result_.options;
    if (name == "output") {
      options.output = std::string(value);
    } else if (name == "threads") {
      std::optional<int64_t> threads = WholeNumber(name, value, kMaxThreads);
      // The bound of 1024 keeps the value within int.
      if (threads) options.threads = static_cast<int>(*threads);
    } else if (name == "parts") {
      options.parts = WholeNumber(name, value, kMaxParts);
    } else {
      // The only name left here is "part".
      options.part = WholeNumber(name, value, kMaxParts);
    }
  }

  void LayoutValue(std::string_view value) {
    BatchOptions& options = result_.options;
    options.layout = true;
    if (value == "text") {
      options.layoutFormat = LayoutFormat::Text;
    } else if (value == "csv") {
      options.layoutFormat = LayoutFormat::Csv;
    } else if (value == "json") {
      options.layoutFormat = LayoutFormat::Json;
    } else {
      Fail(Tr("invalid --layout '%1': give text, csv or json", {value}));
    }
  }

  // A number from 1 to `most`, digits only.
  std::optional<int64_t> WholeNumber(std::string_view name, std::string_view value, int64_t most) {
    int64_t number = 0;
    // from_chars fails on an empty value, on a value with no leading digits and on out-of-range
    // numbers; the end check refuses trailing text such as "12abc", and "0" fails the lower bound.
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (value.empty() || value[0] == '+' || value[0] == '-' || error != std::errc() ||
        end != value.data() + value.size() || number < 1 || number > most) {
      Fail(Tr("invalid --%1 '%2': give a whole number from 1 to %3",
              {name, value, std::to_string(most)}));
      return std::nullopt;
    }
    return number;
  }

  // The option of the settings file's options section that --NAME sets. An
  // empty value is refused: on the command line it would only mean a typo.
  void OutputOption(const OptionSpec& spec, std::string_view name, std::string_view value) {
    BatchOptions& options = result_.options;
    // SetOptionValue parses the text into optionValues; false means the text does not fit that
    // option.
    if (value.empty() || !SetOptionValue(options.optionValues, spec.key, value)) {
      // An option with free values states its valueRule; one with a word list names the words, for
      // example "give one of cp932, utf-8, utf-8-bom, euc-jp".
      const std::string rule = spec.words.empty() ? std::string(TrTable(spec.valueRule))
                                                  : Tr("give one of %1", {WordsText(spec, ", ")});
      return Fail(Tr("invalid --%1 '%2': %3", {name, value, rule}));
    }
    // Entries are kept in command-line order; WithGivenOptions replays them in that order.
    options.optionsGiven.push_back(&spec);
  }

  void ShortOptions(std::string_view letters) {
    // Grouped letters are handled one by one, as in -yq.
    for (size_t i = 0; i < letters.size(); ++i) {
      switch (letters[i]) {
        case 'y':
          result_.options.assumeYes = true;
          break;
        case 'q':
          result_.options.quiet = true;
          break;
        case 'o':
          // -o takes the rest of the group as its path when there is any ("-oout.csv",
          // "-yqoout.csv"); otherwise it takes the next argument.
          if (i + 1 < letters.size()) {
            result_.options.output = std::string(letters.substr(i + 1));
          } else if (std::optional<std::string_view> value = TakeValue("-o")) {
            result_.options.output = std::string(*value);
          }
          // Stops here because the rest of the group was the path.
          return;
        default:
          // An unknown letter fails, naming just that letter.
          return Fail(Tr("invalid option -- '%1'", {letters.substr(i, 1)}));
      }
    }
  }

  std::optional<std::string_view> TakeValue(const std::string& option) {
    // The next argument is taken as it is, even when it starts with '-': "-o --yes" names a file
    // "--yes".
    if (next_ < args_.size()) return args_[next_++];
    // Path options get a message asking for a path; all others get one asking for a value.
    const bool path = option == "-o" || option == "--output";
    Fail(path ? Tr("option '%1' requires a path", {option})
              : Tr("option '%1' requires a value", {option}));
    return std::nullopt;
  }

  void PreviewValue(std::optional<std::string_view> attached) {
    if (!attached) {
      if (next_ >= args_.size()) return Fail(Tr("option '--preview' requires a number of records"));
      attached = args_[next_++];
    }
    // On a bad count, PreviewCountOf's nullopt leaves previewRecords unset and the error is set.
    result_.options.previewRecords = PreviewCountOf(*attached);
    if (!result_.options.previewRecords) {
      Fail(Tr("invalid number of records for '--preview': '%1' (from 1 to %2)",
              {*attached, std::to_string(kMaxPreviewRecords)}));
    }
  }

  void CheckPreviewOptions() {
    const BatchOptions& options = result_.options;
    // --raw needs --preview, --preview excludes --output, and --layout excludes both.
    if (options.raw && !options.previewRecords) return Fail(Tr("option '--raw' needs '--preview'"));
    if (options.previewRecords && options.output) {
      Fail(Tr("options '--preview' and '--output' cannot be combined: a preview writes no file"));
    }
    // With --layout, --preview and --output given together, this message replaces the one about
    // --preview and --output, since Fail overwrites.
    if (options.layout && (options.previewRecords || options.output)) {
      Fail(
          Tr("option '--layout' prints the layout only: it takes neither '--preview' nor "
             "'--output'"));
    }
  }

  // Keeps only the latest message; parsing stops after it because Parse's loop checks the error.
  void Fail(std::string message) { result_.error = std::move(message); }

  std::span<const std::string_view> args_;
  size_t next_ = 0;
  ParsedCommandLine result_;
};

// "      --encoding=cp932|utf-8|utf-8-bom|euc-jp" and the option's help, each
// line of it indented to the column where the help of a short flag starts.
std::string OptionHelp(const OptionSpec& spec) {
  // 21 is the width of "  -o, --output=PATH  ", the column where the short flags' help begins.
  constexpr size_t kHelpColumn = 21;
  std::string text = "      --";
  text += FlagName(spec);
  // An on/off option shows its optional value in brackets, as "--header[=0|1]".
  if (IsOnOff(spec)) {
    text += "[=";
    text += WordsText(spec, "|");
    text += ']';
  } else {
    text += '=';
    // Options without a word list show their valueName; those with one show the words joined by
    // '|'.
    text += spec.words.empty() ? std::string(spec.valueName) : WordsText(spec, "|");
  }
  const std::string indent(kHelpColumn, ' ');
  // Flag text shorter than the column is padded to it; longer text moves the help to the next
  // line, indented to the column.
  if (text.size() < kHelpColumn) {
    text.append(kHelpColumn - text.size(), ' ');
  } else {
    text += '\n';
    text += indent;
  }
  // Each newline in the translated help is followed by the indent, so continuation lines line up
  // under the first.
  for (const char c : std::string_view(TrTable(spec.help))) {
    text += c;
    if (c == '\n') text += indent;
  }
  text += '\n';
  return text;
}

}  // namespace

ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args) {
  // A new parser is made for each call, so no state is carried from one call to the next.
  return ArgumentParser(args).Parse();
}

std::string UsageText() {
  std::string text =
      Tr("Usage: rowsmith-batch [OPTION]... SETTINGS_FILE\n"
         "   or: rowsmith-batch --preview N [--raw] [--now=MOMENT] [--parts N [--part K]]\n"
         "                      [--yes] SETTINGS_FILE\n"
         "   or: rowsmith-batch --layout[=FORMAT] [--yes] SETTINGS_FILE\n"
         "   or: rowsmith-batch --list-types\n"
         "Write the test-data file that SETTINGS_FILE describes, exactly as the ROWSMITH\n"
         "window writes it after opening that file and pressing \"データ作成\".\n");
  text += '\n';
  text +=
      Tr("  -o, --output=PATH  write exactly PATH instead of the file name in\n"
         "                     SETTINGS_FILE (no drive or extension is added; a relative\n"
         "                     PATH is taken from the current directory); '-' writes the\n"
         "                     records to standard output, without a question\n"
         "  -y, --yes          answer Yes to every question (overwrite, file without header)\n"
         "  -q, --quiet        print nothing but warnings, errors and the questions put:\n"
         "                     no progress bar; nothing at all when the file is written\n"
         "      --preview=N    print the first N records (1 to 1000) to stdout in UTF-8\n"
         "                     with LF line ends instead of writing the file, control\n"
         "                     characters shown as \\x1b, \\r ...; asks nothing and exits\n"
         "                     with 0 once printed\n"
         "      --raw          with --preview: print them as the file holds them\n"
         "                     (code page 932, CR LF), control characters included\n"
         "      --threads=N    build records on N threads (default: one per processor\n"
         "                     it may use); the file is the same whatever N\n"
         "      --parts=N      write one of N parts of the records (sizes differ by at\n"
         "                     most one record); the N parts joined in order with cat\n"
         "                     are the whole file. The part's file name gets\n"
         "                     \".partK-of-N\" before its extension unless -o names it\n"
         "      --part=K       the part to write, 1 to N; without it, the part of the\n"
         "                     scheduler's array task (see Environment); with\n"
         "                     --preview, the part whose first records are shown\n");
  // The table options are listed between --part and --layout, one entry each.
  for (const OptionSpec& spec : OptionSpecs()) text += OptionHelp(spec);
  text +=
      Tr("                     Each of these replaces the settings file's option of\n"
         "                     that name (line_end for --line-end).\n");
  text +=
      Tr("      --layout[=FORMAT]\n"
         "                     print the record layout of text with items instead of\n"
         "                     writing the file: each item's number, name, type, first\n"
         "                     and last byte and length. FORMAT text (the default) counts\n"
         "                     bytes from 1 as the preview does; csv and json give the\n"
         "                     positions from 0 (start_0, end_0: end excluded) and from 1\n"
         "                     (start_1, end_1: end included) for scripts\n"
         "      --list-types   print every data type with its parameters and exit\n"
         "      --help         display this help and exit\n"
         "      --version      output version information and exit\n");
  text += '\n';
  text +=
      Tr("Questions are asked when stdin and stderr are a terminal; otherwise they are\n"
         "answered No unless --yes is given. Messages go to stderr in UTF-8, each line\n"
         "starting with \"rowsmith-batch: \"; a failed file names the file and the\n"
         "system's reason. Control characters in file names and texts are shown as\n"
         "\\x1b, \\r ... so that none of them acts on the terminal. With -o -, a reader\n"
         "that stops early (| head) ends the run quietly with status 0.\n"
         "Ctrl-C stops the run after the record in progress; the file keeps whole records.\n"
         "SIGTERM and SIGHUP stop it the same way.\n"
         "Messages and this help are in Japanese where LANGUAGE or LC_MESSAGES asks for\n"
         "it (ja); the window's messages, such as \"作成しました\", are Japanese always.\n");
  text += '\n';
  text +=
      Tr("Exit status: 0 file written, 1 refused or failed, 2 usage error, 130 cancelled\n"
         "(143 by SIGTERM, 129 by SIGHUP).\n");
  text += '\n';
  text +=
      Tr("Environment:\n"
         "With --parts N and without --part, the part is read from the one scheduler\n"
         "whose index is set, the first index being part 1; its count must be N:\n"
         "  JOB_COMPLETION_INDEX       Kubernetes Indexed Job, from 0 (N: completions)\n"
         "  SLURM_ARRAY_TASK_ID        Slurm job array, from SLURM_ARRAY_TASK_MIN, count\n"
         "                             SLURM_ARRAY_TASK_COUNT; an array with a step is\n"
         "                             refused\n"
         "  AWS_BATCH_JOB_ARRAY_INDEX  AWS Batch array job, from 0, count\n"
         "                             AWS_BATCH_JOB_ARRAY_SIZE\n"
         "  BATCH_TASK_INDEX           Google Cloud Batch, from 0, count BATCH_TASK_COUNT\n"
         "  CLOUD_RUN_TASK_INDEX       Cloud Run jobs, from 0, count CLOUD_RUN_TASK_COUNT\n"
         "--part wins over them; without --parts they are not read. Two schedulers'\n"
         "indexes, a count other than N or an index outside the array is a usage error.\n");
  return text;
}

OutputOptions WithGivenOptions(const BatchOptions& options, OutputOptions base) {
  // Only the options given are replayed over `base`; all others keep the settings file's values.
  for (const OptionSpec* spec : options.optionsGiven) spec->take(base, options.optionValues);
  return base;
}

PartChoice ChoosePart(const BatchOptions& options, const EnvironmentLookup& environment) {
  // Without --parts, the default PartChoice means the whole run.
  if (!options.parts) return {};
  // An explicit --part wins over any scheduler's environment and comes with an empty message.
  if (options.part) return {RunPart{*options.part, *options.parts}, ""};
  return SchedulerPart(*options.parts, environment);
}

}  // namespace rowsmith
