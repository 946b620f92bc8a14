#pragma once
// Why a settings file is refused, or a set-up cannot be saved, and how the user
// is told. A refused file changes nothing; a refused save writes nothing.
#include <cstddef>
#include <string>

#include "settings/settings_limits.h"

namespace rowsmith {

struct ReadProblem {
  enum Kind { FileTooLarge, LineTooLong, NulByte, TextTooLong, NotCp932, TooManyItems } kind;
  int line = 0;  // 1-based line of the file
};

struct SaveProblem {
  std::string field;  // the field's name as the user knows it (UTF-8)
  TextFault fault;
  size_t maxBytes = 0;
};

// "設定ファイルが開けません。" followed by the reason (UTF-8).
std::string ReadRefusalMessage(const ReadProblem& problem);
// "設定内容を保存できません。" followed by the reason (UTF-8).
std::string SaveRefusalMessage(const SaveProblem& problem);

}  // namespace rowsmith
