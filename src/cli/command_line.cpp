#include "cli/command_line.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "cli/now_argument.h"
#include "engine/record_preview.h"
#include "model/output_options.h"

namespace rowsmith {
namespace {

// "1" .. "1000" exactly: digits only, no sign or blanks, so that a typo is never
// taken for a different count.
std::optional<int64_t> PreviewCountOf(std::string_view text) {
  if (text.empty() || text.size() > 4) return std::nullopt;
  int64_t count = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    count = count * 10 + (c - '0');
  }
  if (count < 1 || count > kMaxPreviewRecords) return std::nullopt;
  return count;
}

constexpr int64_t kMaxThreads = 1024;
constexpr int64_t kMaxParts = 1000000;

class ArgumentParser {
 public:
  explicit ArgumentParser(std::span<const std::string_view> args) : args_(args) {}

  ParsedCommandLine Parse() {
    std::vector<std::string_view> files;
    bool optionsEnded = false;
    while (next_ < args_.size() && result_.error.empty()) {
      std::string_view arg = args_[next_++];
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
    if (!result_.error.empty() || result_.options.help || result_.options.version ||
        result_.options.listTypes) {
      return result_;
    }
    CheckPreviewOptions();
    if (result_.error.empty()) CheckPart();
    if (!result_.error.empty()) return result_;
    if (files.size() != 1) {
      Fail(files.empty() ? "no settings file given" : "more than one settings file given");
    } else {
      result_.options.settingsPath = files.front();
    }
    return result_;
  }

 private:
  void CheckPart() {
    const BatchOptions& options = result_.options;
    if (!options.part) return;
    if (!options.parts) return Fail("--part needs --parts");
    if (*options.part > *options.parts) {
      Fail("--part " + std::to_string(*options.part) + " is past --parts " +
           std::to_string(*options.parts));
    }
  }

  void LongOption(std::string_view text) {
    size_t equals = text.find('=');
    std::string_view name = text.substr(0, equals);
    std::optional<std::string_view> attached;
    if (equals != std::string_view::npos) attached = text.substr(equals + 1);

    if (name == "output" || name == "now" || name == "threads" || name == "parts" ||
        name == "part" || name == "seed") {
      std::optional<std::string_view> value = attached;
      if (!value) value = TakeValue("--" + std::string(name));
      if (value) SetValue(name, *value);
      return;
    }
    if (name == "preview") return PreviewValue(attached);
    if (name == "encoding" || name == "line-end" || name == "quoting") {
      std::optional<std::string_view> value = attached;
      if (!value) value = TakeValue("--" + std::string(name));
      if (value) OutputOption(name, *value);
      return;
    }
    // A flag that may also be given as --header=0 or --header=1.
    if (name == "header") return OutputOption(name, attached.value_or("1"));
    bool* flag = name == "yes"          ? &result_.options.assumeYes
                 : name == "quiet"      ? &result_.options.quiet
                 : name == "help"       ? &result_.options.help
                 : name == "version"    ? &result_.options.version
                 : name == "raw"        ? &result_.options.raw
                 : name == "list-types" ? &result_.options.listTypes
                 : name == "layout"     ? &result_.options.layout
                                        : nullptr;
    if (!flag) return Fail("unrecognized option '--" + std::string(name) + "'");
    if (attached) return Fail("option '--" + std::string(name) + "' doesn't allow an argument");
    *flag = true;
  }

  void SetValue(std::string_view name, std::string_view value) {
    BatchOptions& options = result_.options;
    if (name == "output") {
      options.output = std::string(value);
    } else if (name == "now") {
      options.now = ParseNowArgument(value);
      if (!options.now) {
        Fail("invalid --now '" + std::string(value) +
             "': give a real moment as \"YYYY-MM-DD HH:MM:SS\"");
      }
    } else if (name == "threads") {
      std::optional<int64_t> threads = WholeNumber(name, value, kMaxThreads);
      if (threads) options.threads = static_cast<int>(*threads);
    } else if (name == "seed") {
      uint64_t seed = 0;
      auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
      if (value.empty() || error != std::errc() || end != value.data() + value.size()) {
        Fail("invalid --seed '" + std::string(value) +
             "': give a whole number from 0 to 18446744073709551615");
      } else {
        options.seed = seed;
      }
    } else if (name == "parts") {
      options.parts = WholeNumber(name, value, kMaxParts);
    } else {
      options.part = WholeNumber(name, value, kMaxParts);
    }
  }

  // A number from 1 to `most`, digits only.
  std::optional<int64_t> WholeNumber(std::string_view name, std::string_view value, int64_t most) {
    int64_t number = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (value.empty() || value[0] == '+' || value[0] == '-' || error != std::errc() ||
        end != value.data() + value.size() || number < 1 || number > most) {
      Fail("invalid --" + std::string(name) + " '" + std::string(value) +
           "': give a whole number from 1 to " + std::to_string(most));
      return std::nullopt;
    }
    return number;
  }

  // The option of the settings file's options section that --NAME sets.
  void OutputOption(std::string_view name, std::string_view value) {
    std::string key(name);
    std::replace(key.begin(), key.end(), '-', '_');
    OutputOptions check;
    if (!SetOptionValue(check, key, value)) {
      std::string words;
      for (const OptionSpec& spec : OptionSpecs()) {
        if (spec.key != key) continue;
        for (std::string_view word : spec.words) {
          if (!words.empty()) words += ", ";
          words += word;
        }
      }
      return Fail("invalid --" + std::string(name) + " '" + std::string(value) + "': give one of " +
                  words);
    }
    result_.options.outputOptions.emplace_back(std::move(key), std::string(value));
  }

  void ShortOptions(std::string_view letters) {
    for (size_t i = 0; i < letters.size(); ++i) {
      switch (letters[i]) {
        case 'y':
          result_.options.assumeYes = true;
          break;
        case 'q':
          result_.options.quiet = true;
          break;
        case 'o':
          if (i + 1 < letters.size()) {
            result_.options.output = std::string(letters.substr(i + 1));
          } else if (std::optional<std::string_view> value = TakeValue("-o")) {
            result_.options.output = std::string(*value);
          }
          return;
        default:
          return Fail("invalid option -- '" + std::string(1, letters[i]) + "'");
      }
    }
  }

  std::optional<std::string_view> TakeValue(const std::string& option) {
    if (next_ < args_.size()) return args_[next_++];
    const bool path = option == "-o" || option == "--output";
    Fail("option '" + option + "' requires " + (path ? "a path" : "a value"));
    return std::nullopt;
  }

  void PreviewValue(std::optional<std::string_view> attached) {
    if (!attached) {
      if (next_ >= args_.size()) return Fail("option '--preview' requires a number of records");
      attached = args_[next_++];
    }
    result_.options.previewRecords = PreviewCountOf(*attached);
    if (!result_.options.previewRecords) {
      Fail("invalid number of records for '--preview': '" + std::string(*attached) +
           "' (from 1 to " + std::to_string(kMaxPreviewRecords) + ")");
    }
  }

  void CheckPreviewOptions() {
    const BatchOptions& options = result_.options;
    if (options.raw && !options.previewRecords) return Fail("option '--raw' needs '--preview'");
    if (options.previewRecords && options.output) {
      Fail("options '--preview' and '--output' cannot be combined: a preview writes no file");
    }
    if (options.layout && (options.previewRecords || options.output)) {
      Fail("option '--layout' prints the layout only: it takes neither '--preview' nor '--output'");
    }
  }

  void Fail(std::string message) { result_.error = std::move(message); }

  std::span<const std::string_view> args_;
  size_t next_ = 0;
  ParsedCommandLine result_;
};

}  // namespace

ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args) {
  return ArgumentParser(args).Parse();
}

std::string_view UsageText() {
  return "Usage: rowsmith-batch [OPTION]... SETTINGS_FILE\n"
         "   or: rowsmith-batch --preview N [--raw] [--now=MOMENT] [--yes] SETTINGS_FILE\n"
         "   or: rowsmith-batch --layout [--yes] SETTINGS_FILE\n"
         "   or: rowsmith-batch --list-types\n"
         "Write the test-data file that SETTINGS_FILE describes, exactly as the ROWSMITH\n"
         "window writes it after opening that file and pressing \"データ作成\".\n"
         "\n"
         "  -o, --output=PATH  write exactly PATH instead of the file name in\n"
         "                     SETTINGS_FILE (no drive or extension is added; a relative\n"
         "                     PATH is taken from the current directory); '-' writes the\n"
         "                     records to standard output, without a question\n"
         "  -y, --yes          answer Yes to every question (overwrite, file without header)\n"
         "  -q, --quiet        show no progress bar\n"
         "      --preview=N    print the first N records (1 to 1000) to stdout in UTF-8\n"
         "                     with LF line ends instead of writing the file; asks nothing\n"
         "                     and exits with 0 once printed\n"
         "      --raw          with --preview: print them as the file holds them\n"
         "                     (code page 932, CR LF)\n"
         "      --now=MOMENT   every date and time item shows MOMENT, given as\n"
         "                     \"YYYY-MM-DD HH:MM:SS\", instead of the clock: runs repeat\n"
         "                     byte for byte and parts made on other machines agree\n"
         "      --threads=N    build records on N threads (default: one per processor\n"
         "                     it may use); the file is the same whatever N\n"
         "      --parts=N      write one of N parts of the records (sizes differ by at\n"
         "                     most one record); the N parts joined in order with cat\n"
         "                     are the whole file. The part's file name gets\n"
         "                     \".partK-of-N\" before its extension unless -o names it\n"
         "      --part=K       the part to write, 1 to N; without it, the 0-based\n"
         "                     JOB_COMPLETION_INDEX of a Kubernetes Indexed Job plus 1\n"
         "      --seed=N       the seed of the random values (0 to 18446744073709551615)\n"
         "                     instead of the settings file's (default 0): one seed,\n"
         "                     one file\n"
         "      --encoding=ENC cp932 (Shift_JIS, the default), utf-8, utf-8-bom or euc-jp\n"
         "                     (glibc's EUC-JP-MS, whose mapping matches code page\n"
         "                     932's characters, NEC and IBM rows included)\n"
         "      --line-end=END crlf (the default), lf, cr or none (records back to back)\n"
         "      --header[=0|1] CSV: a first line with the column names (an item's name,\n"
         "                     else its type name; 1, 2, 3 ... for the other columns)\n"
         "      --quoting=Q    as-is (the default: values as they are) or rfc4180 (quotes\n"
         "                     in a quoted value doubled, a bare value with a comma,\n"
         "                     quote or line break quoted)\n"
         "                     These four replace the settings file's options.\n"
         "      --layout       print the record layout of text with items (item, type,\n"
         "                     byte offset, width) instead of writing the file\n"
         "      --list-types   print every data type with its parameters and exit\n"
         "      --help         display this help and exit\n"
         "      --version      output version information and exit\n"
         "\n"
         "Questions are asked when stdin and stderr are a terminal; otherwise they are\n"
         "answered No unless --yes is given. Messages go to stderr in UTF-8, each line\n"
         "starting with \"rowsmith-batch: \"; a failed file names the file and the\n"
         "system's reason. With -o -, a reader that stops early (| head) ends the run\n"
         "quietly with status 0.\n"
         "Ctrl-C stops the run after the record in progress; the file keeps whole records.\n"
         "SIGTERM and SIGHUP stop it the same way.\n"
         "\n"
         "Exit status: 0 file written, 1 refused or failed, 2 usage error, 130 cancelled\n"
         "(143 by SIGTERM, 129 by SIGHUP).\n";
}

PartChoice ChoosePart(const BatchOptions& options, const char* jobCompletionIndex) {
  PartChoice choice;
  if (!options.parts) return choice;
  choice.part.count = *options.parts;
  if (options.part) {
    choice.part.index = *options.part;
    return choice;
  }
  std::string_view index = jobCompletionIndex ? jobCompletionIndex : "";
  int64_t zeroBased = -1;
  auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), zeroBased);
  if (index.empty()) {
    choice.error = "--parts needs --part or the environment variable JOB_COMPLETION_INDEX";
  } else if (error != std::errc() || end != index.data() + index.size() || zeroBased < 0 ||
             zeroBased >= choice.part.count) {
    choice.error = "JOB_COMPLETION_INDEX '" + std::string(index) + "' is not a part of --parts " +
                   std::to_string(choice.part.count) + " (0 to " +
                   std::to_string(choice.part.count - 1) + ")";
  } else {
    choice.part.index = zeroBased + 1;
  }
  return choice;
}

}  // namespace rowsmith
