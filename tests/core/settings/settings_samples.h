#pragma once
// Set-ups and files shared by the settings tests.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "model/setup.h"
#include "platform/cp932.h"

namespace rowsmith::testing {

// Each line followed by CR LF.
inline std::string CrLfLines(std::initializer_list<std::string> lines) {
  std::string out;
  for (const auto& line : lines) out += line + "\r\n";
  return out;
}

// The writes of a formatted file, as the file holds them.
inline std::string Joined(const std::vector<std::string>& writes) {
  std::string out;
  for (const auto& write : writes) out += write;
  return out;
}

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

inline ParamList Params(std::initializer_list<ItemParam> params) {
  return ParamList(std::vector<ItemParam>(params));
}

// A set-up that needs FILE3: every type after the seventeen, a seventeen-type
// item with parameters, values with each escape, double-byte characters whose
// second byte is 0x5C (表, ソ) right before a bare ";" and "|", and a seed.
inline ItemDef NewTypeItem(int32_t itemNo, int32_t typeNo, std::string_view name,
                           std::initializer_list<std::pair<std::string, std::string>> params) {
  std::vector<ItemParam> list;
  for (const auto& [key, value] : params) list.push_back({key, Cp932Literal(value)});
  return {itemNo, typeNo, Cp932Literal(name), "", 0, 0, 0, ParamList(std::move(list))};
}

inline Setup File3ExampleSetup() {
  Setup setup;
  setup.recordCountText = "1000";
  setup.itemCountText = "7";
  setup.outputNameText = "C:\\test\\orders.csv";
  setup.genType = 2;
  ItemDef serial{1, 1, Cp932Literal("連番"), "(8,1,1)", 8, 1, 1};
  serial.params = Params({{"name", Cp932Literal("注文番号")}});
  setup.items.Add(serial);
  setup.items.Add(NewTypeItem(2, 18, "整数",
                              {{"min", "-500"}, {"max", "500"}, {"digits", "4"}, {"unique", "1"}}));
  setup.items.Add(
      NewTypeItem(3, 19, "小数", {{"min", "-1000.5"}, {"max", "1000.25"}, {"scale", "3"}}));
  setup.items.Add(NewTypeItem(
      4, 20, "日付（範囲）",
      {{"from", "2024-01-01"}, {"to", "2024-12-31"}, {"layout", "YYYYMMDD"}, {"blank", "12.5"}}));
  setup.items.Add(NewTypeItem(5, 21, "日時（範囲）",
                              {{"from", "2024-01-01 09:00:00"},
                               {"to", "2024-01-31 18:00:00"},
                               {"unique", "1"},
                               {"name", "受付日時"}}));
  setup.items.Add(NewTypeItem(6, 22, "選択肢",
                              {{"choices", "表|ソフト\\|ウェア|a\\;b|c\\\\d|代表"},
                               {"weights", "5|3|1|1|0"},
                               {"name", "区分ソ"}}));
  setup.items.Add(
      NewTypeItem(7, 23, "ランダム文字列",
                  {{"chars", "katakana|digits"}, {"min", "3"}, {"max", "8"}, {"unit", "byte"}}));
  setup.options.seed = 20240501;
  return setup;
}

// Its file, written here in UTF-8 with LF and turned into code page 932 with
// CR LF by iconv.
inline std::string File3ExampleFile() {
  std::string utf8 = R"([ROWSMITH_DEFINE_FILE3]
1000
7
C:\test\orders.csv
2
1
1
連番
(8,1,1)
8
1
1
name=注文番号
2
18
整数

0
0
0
min=-500;max=500;digits=4;unique=1
3
19
小数

0
0
0
min=-1000.5;max=1000.25;scale=3
4
20
日付（範囲）

0
0
0
from=2024-01-01;to=2024-12-31;layout=YYYYMMDD;blank=12.5
5
21
日時（範囲）

0
0
0
from=2024-01-01 09:00:00;to=2024-01-31 18:00:00;unique=1;name=受付日時
6
22
選択肢

0
0
0
choices=表|ソフト\|ウェア|a\;b|c\\d|代表;weights=5|3|1|1|0;name=区分ソ
7
23
ランダム文字列

0
0
0
chars=katakana|digits;min=3;max=8;unit=byte
[ROWSMITH_OPTIONS]
seed=20240501
)";
  std::string crlf;
  for (char c : Cp932Literal(utf8)) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  return crlf;
}

}  // namespace rowsmith::testing
