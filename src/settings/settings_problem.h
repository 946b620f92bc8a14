#pragma once
// Why a settings file is refused, or a set-up cannot be saved, and how the user
// is told. A refused file changes nothing; a refused save writes nothing.
#include <cstddef>
#include <string>

#include "model/param_check.h"
#include "settings/settings_limits.h"

namespace rowsmith {

struct ReadProblem {
  enum Kind {
    FileTooLarge,  // limit: the cap of the file's format
    LineTooLong,   // limit: the most bytes of that line, line end included
    NulByte,
    TextTooLong,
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
  } kind;
  int line = 0;        // 1-based line of the file
  size_t limit = 0;    // FileTooLarge, LineTooLong
  std::string detail;  // UTF-8
};

struct SaveProblem {
  enum Kind {
    Text,         // a text that would not read back unchanged: fault, maxBytes
    InertType,    // an item whose code names no type, in a set-up that needs FILE3
    UnknownType,  // an item whose code the catalogue does not hold
    BadParams,    // detail: DescribeParamProblem's sentence
  } kind = Text;
  std::string field;  // the field's name as the user knows it, or the item's (UTF-8)
  TextFault fault = TextFault::TooLong;
  size_t maxBytes = 0;
  std::string detail;  // UTF-8
};

// "設定ファイルが開けません。" followed by the reason (UTF-8), an option's key
// named as `naming` says (an item's is named in the detail already).
std::string ReadRefusalMessage(const ReadProblem& problem, KeyNaming naming = KeyNaming::Key);
// "設定内容を保存できません。" followed by the reason (UTF-8).
std::string SaveRefusalMessage(const SaveProblem& problem);

}  // namespace rowsmith
