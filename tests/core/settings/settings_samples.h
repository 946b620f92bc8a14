#pragma once
// Set-ups and files shared by the settings tests.
#include <string>

#include "model/setup.h"
#include "platform/cp932.h"

namespace rowsmith::testing {

// Record count 100, item count 2, C:\test\sample.csv, GenType 2, a serial item
// and a string item.
inline Setup WorkedExampleSetup() {
  Setup setup;
  setup.recordCountText = "100";
  setup.itemCountText = "2";
  setup.outputNameText = "C:\\test\\sample.csv";
  setup.genType = 2;
  setup.items.Add({1, 1, Cp932Literal("連番"), "(8,1,1)", 8, 1, 1});
  setup.items.Add({2, 11, Cp932Literal("文字列"), "ABC", 0, 0, 0});
  return setup;
}

// The same set-up as a file: 115 bytes.
inline const std::string kWorkedExampleFile =
    "[ROWSMITH_DEFINE_FILE2]\r\n"
    "100\r\n"
    "2\r\n"
    "C:\\test\\sample.csv\r\n"
    "2\r\n"
    "1\r\n"
    "1\r\n"
    "\x98\x41\x94\xD4\r\n"
    "(8,1,1)\r\n"
    "8\r\n"
    "1\r\n"
    "1\r\n"
    "2\r\n"
    "11\r\n"
    "\x95\xB6\x8E\x9A\x97\xF1\r\n"
    "ABC\r\n"
    "0\r\n"
    "0\r\n"
    "0\r\n";

}  // namespace rowsmith::testing
