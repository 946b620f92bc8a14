#pragma once
// Why a settings file is refused, or a set-up cannot be saved, and how the user
// is told. A refused file changes nothing; a refused save writes nothing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "settings/settings_limits.h"
#include "types/param_check.h"

namespace rowsmith {

struct ReadProblem {
  enum Kind {
    FileTooLarge,  // limit: the cap of the file's format
    LineTooLong,   // limit: the most bytes of that line, line end included
    NulByte,
    TextTooLong,  // limit: the most bytes of the text, without its line end
    NotCp932,
    Utf8Text,  // a text that is not code page 932, in a file that is UTF-8 throughout
    Utf8Mark,  // a UTF-8 file that starts with a byte-order mark
    TooManyItems,
    // FILE3 only.
    NoLineEnd,        // a line that does not end in CR LF
    EndsEarly,        // the file ends inside the set-up lines or an item block
    UnknownType,      // detail: the type code, which the catalogue does not hold
    TextNotEmpty,     // the text line of a type that takes no text
    BadParams,        // detail: DescribeParamProblem's sentence
    NotOptionLine,    // a line of the options section that is not key=value
    UnknownOption,    // detail: the key
    BadOptionValue,   // detail: the key
    DuplicateOption,  // detail: the key
    CountNotDigits,   // detail: the count's caption; value: the line
    BadGenType,       // value: the line
    BadItemNo,        // value: the line
    ItemNoPastCount,  // value: the number; limit: the item count
    RepeatedItemNo,   // value: the number; otherLine: where it came first
  } kind;
  int line = 0;        // 1-based line of the file
  size_t limit = 0;    // FileTooLarge, LineTooLong, TextTooLong, ItemNoPastCount
  std::string detail;  // UTF-8
  std::string value;   // the text at fault as the file holds it (UTF-8)
  int otherLine = 0;
  int genType = 0;  // the mode read, for the captions of item numbers and counts
};

struct SaveProblem {
  enum Kind {
    Text,         // a text that would not read back unchanged: fault, maxBytes
    InertType,    // an item whose code names no type, in a set-up that needs FILE3
    UnknownType,  // an item whose code the catalogue does not hold
    BadParams,    // detail: DescribeParamProblem's sentence
    // In FILE3 (see file3_numbers.h).
    CountNotDigits,   // field: the count's caption; detail: its text
    ItemNoBelowOne,   // field: the item's name
    ItemNoPastCount,  // field: the item's name; detail: the item count's caption; count
    RepeatedItemNo,   // field: the item's name
  } kind = Text;
  std::string field;  // the field's name as the user knows it, or the item's (UTF-8)
  TextFault fault = TextFault::TooLong;
  size_t maxBytes = 0;
  std::string detail;  // UTF-8
  int64_t count = 0;
};

// "設定ファイルが開けません。" followed by the reason (UTF-8), an option's key
// named as `naming` says (an item's is named in the detail already).
std::string ReadRefusalMessage(const ReadProblem& problem, KeyNaming naming = KeyNaming::Key);
// "設定内容を保存できません。" followed by the reason (UTF-8).
std::string SaveRefusalMessage(const SaveProblem& problem);

}  // namespace rowsmith
