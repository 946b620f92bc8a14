/*
 * Builds the --list-types text: a legend, the parameters every type takes, then each catalogue
 * type with the parameters it has beyond the common ones. Each parameter takes two lines. The
 * first gives the key and its value form; the second gives the label, then its range, help and
 * default joined by "; ".
 */
#include "cli/type_list.h"

#include "types/type_catalogue.h"

namespace rowsmith {
namespace {

std::string_view KindText(ParamKind kind) {
  switch (kind) {
    case ParamKind::Integer:
      return "INTEGER";
    case ParamKind::Decimal:
      return "DECIMAL";
    case ParamKind::Date:
      return "YYYY-MM-DD";
    case ParamKind::DateTime:
      return "YYYY-MM-DD HH:MM:SS";
    case ParamKind::Percent:
      return "PERCENT";
    case ParamKind::Flag:
      return "0|1";
    case ParamKind::Word:
    case ParamKind::WordList:
      return "WORD";
    case ParamKind::Text:
      return "TEXT";
    case ParamKind::List:
      return "TEXT|TEXT|...";
    case ParamKind::IntegerList:
      return "INTEGER|INTEGER|...";
  }
  // Reached only for a kind value outside the cases listed above.
  return "";
}

// What a value may be, besides its kind's form.
std::string RangeText(const ParamSpec& spec) {
  switch (spec.kind) {
    case ParamKind::Integer:
    case ParamKind::IntegerList:
      // An integer list shows the same low and high as a single integer.
      return std::to_string(spec.low) + " to " + std::to_string(spec.high);
    case ParamKind::Percent:
      return "0 to 100, up to two decimals";
    case ParamKind::Text:
      // For text, high is a length in bytes, not a bound on a value.
      return "up to " + std::to_string(spec.high) + " bytes";
    case ParamKind::Word:
    case ParamKind::WordList: {
      std::string words;
      for (std::string_view word : spec.words) {
        if (!words.empty()) words += ", ";
        words += word;
      }
      // A Word takes one of the words and a WordList any of them; the words a and b give "one of
      // a, b".
      return (spec.kind == ParamKind::Word ? "one of " : "any of ") + words;
    }
    default:
      return {};
  }
}

void AppendParam(std::string& text, const ParamSpec& spec) {
  text += "    ";
  text += spec.key;
  text += '=';
  text += KindText(spec.kind);
  std::string notes = RangeText(spec);
  auto add = [&notes](std::string_view note) {
    if (note.empty()) return;
    if (!notes.empty()) notes += "; ";
    notes += note;
  };
  add(spec.help);
  // The default is noted only when the spec gives one.
  if (!spec.defaultValue.empty()) add("default " + std::string(spec.defaultValue));
  text += "\n        ";
  text += spec.label;
  if (!notes.empty()) text += ": " + notes;
  text += '\n';
}

}  // namespace

std::string TypeListText() {
  std::string text = "CODE  NAME  WHAT IT WRITES\n    key=FORM\n        label: range; default\n";
  text += "\nEvery type takes:\n";
  for (const ParamSpec& spec : CommonParams()) AppendParam(text, spec);
  // Starts true, so that a blank line sets the first type apart from the common list.
  bool afterParams = true;
  for (const TypeInfo& type : TypeCatalogue()) {
    std::string params;
    for (const ParamSpec& spec : type.params) {
      // The common parameters were listed once at the top, so they are skipped here.
      if (!IsCommonParam(spec.key)) AppendParam(params, spec);
    }
    // A type with parameters of its own stands apart; the others follow each other.
    if (afterParams || !params.empty()) text += '\n';
    text += std::to_string(type.code) + "  " + std::string(type.name) + "  " +
            std::string(type.summary) + '\n' + params;
    afterParams = !params.empty();
  }
  return text;
}

}  // namespace rowsmith
