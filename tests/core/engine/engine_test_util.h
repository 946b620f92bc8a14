#pragma once
// Small helpers shared by the engine tests.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/block_buffer.h"
#include "engine/byte_sink.h"
#include "engine/record_loop.h"
#include "engine/writer_context.h"
#include "model/data_type.h"
#include "model/gen_type.h"
#include "model/item_table.h"
#include "model/output_options.h"
#include "model/record_formats.h"
#include "platform/clock.h"
#include "platform/cp932.h"
#include "support/scripted_host.h"
#include "types/param_check.h"
#include "types/type_catalogue.h"

namespace rowsmith::testing {

// The record format of mode number `genType`, one of 1..7.
inline const RecordFormat& FormatOfMode(int genType) {
  return *FormatOfGenType(genType);
}

// Collects everything written.
class StringSink final : public ByteSink {
 public:
  bool Write(const char* data, size_t size) override {
    bytes.append(data, size);
    return true;
  }
  std::string bytes;
};

// The whole of a file's bytes.
inline std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// 2024-03-05 07:08:09 (the fixed clock converts as UTC).
inline constexpr int64_t kMarch5th2024 = 1709622489;

inline ItemDef Item(int32_t itemNo, int32_t typeNo, int32_t dataLen = 0, int32_t initValue = 0,
                    int32_t increment = 0, std::string text = {}) {
  ItemDef item;
  item.nItemNo = itemNo;
  item.nTypeNo = typeNo;
  item.nDataLen = dataLen;
  item.nInitValue = initValue;
  item.nIncrement = increment;
  item.szText = std::move(text);
  return item;
}

// An item of type `typeNo` with a parameter line, which must pass the checks.
inline ItemDef ItemWith(int32_t itemNo, int32_t typeNo, std::string_view paramLine) {
  ItemDef item = Item(itemNo, typeNo);
  CheckedParamLine checked = ReadParamLine(typeNo, paramLine);
  EXPECT_FALSE(checked.problem) << paramLine;
  item.params = checked.params;
  return item;
}

inline ItemTable Table(std::initializer_list<ItemDef> items) {
  ItemTable table;
  for (const ItemDef& item : items) table.Add(item);
  return table;
}

// Every type after the seventeen, with blanks, unique values and double-byte
// choices whose second byte is 0x5C, and two of the seventeen with blanks.
inline ItemTable NewTypeItems() {
  ItemDef serial = Item(8, DT_SERIAL, 8, 1, 1);
  serial.params = ItemWith(8, DT_SERIAL, "blank=50").params;
  return Table({ItemWith(1, DT_INTEGER, "min=1;max=100000000;unique=1"),
                ItemWith(2, DT_DECIMAL, "min=-1000.5;max=1000.5;scale=1"),
                ItemWith(3, DT_DATE_RANGE, "from=2024-02-01;to=2024-03-31;blank=10"),
                ItemWith(4, DT_DATETIME_RANGE, "layout=YYYYMMDDHHMMSS"),
                ItemWith(5, DT_CHOICE, Cp932Literal("choices=東京|大阪|表|ソ;weights=5|3|1|1")),
                ItemWith(6, DT_RANDOM_STRING, "chars=hiragana|kanji;min=3;max=12;blank=25"),
                ItemWith(7, DT_RANDOM_STRING, "chars=alnum;min=5;max=9;unit=byte"), serial,
                ItemWith(9, DT_PREFECTURE, "blank=5;name=pref")});
}

// A postal code of the tables (1000001) as the records write it: 100-0001.
inline std::string PostalCodeText(uint32_t code) {
  const std::string digits = std::to_string(10000000 + code);
  return digits.substr(1, 3) + "-" + digits.substr(4);
}

// Every person and address type, in two groups of each, with blanks, the
// parameters' other forms and unique e-mail addresses.
inline ItemTable PeopleItems() {
  return Table(
      {ItemWith(1, DT_FULL_NAME, ""), ItemWith(2, DT_NAME_HIRAGANA, "sep=half"),
       ItemWith(3, DT_NAME_KATAKANA, "blank=10"), ItemWith(4, DT_NAME_HALF_KANA, ""),
       ItemWith(5, DT_NAME_ROMAJI, "order=family-given;case=upper"),
       ItemWith(6, DT_FAMILY_NAME, "group=2"), ItemWith(7, DT_GIVEN_NAME, "group=2"),
       ItemWith(8, DT_GENDER, "form=letter"), ItemWith(9, DT_BIRTH_DATE, "min_age=20;max_age=29"),
       ItemWith(10, DT_AGE, "min_age=20;max_age=29"), ItemWith(11, DT_MAIL_ADDRESS, "unique=1"),
       ItemWith(12, DT_REAL_POSTAL_CODE, ""), ItemWith(13, DT_ADDRESS_PREFECTURE, ""),
       ItemWith(14, DT_CITY, ""), ItemWith(15, DT_TOWN, "blank=20"),
       ItemWith(16, DT_ADDRESS, "numbers=digits;building=50"),
       ItemWith(17, DT_ADDRESS_KANA, "kana=half;group=2"), ItemWith(18, DT_LANDLINE, ""),
       ItemWith(19, DT_MOBILE, "hyphen=0")});
}

// Runs the writer of `genType` for records first..last into memory with a
// block of `blockBytes`, the clock standing at `now`.
inline std::string WriteRangeToString(int genType, int64_t first, int64_t last, int64_t columns,
                                      const ItemTable& items = {},
                                      size_t blockBytes = BlockBuffer::kBlockBytes,
                                      const OutputOptions& options = {},
                                      int64_t now = kMarch5th2024) {
  FixedClock clock(now);
  StringSink sink;
  BlockBuffer out(sink);
  if (!out.Allocate(blockBytes)) return "allocation failed";
  ScriptedHost host;
  std::atomic<int32_t> busy{1};
  RecordLoop loop(last - first + 1, busy, host);
  WriterContext context{
      {FormatOfMode(genType), columns, items, clock, MakeValueContext(options, clock)},
      first,
      last,
      out,
      loop};
  WriterStatus status = WriteRecords(context);
  if (status != WriterStatus::GEN_DONE) {
    return "writer result " + std::to_string(static_cast<int>(status));
  }
  return sink.bytes;
}

// The whole run of `genType` into memory.
inline std::string WriteToString(int genType, int64_t records, int64_t columns,
                                 const ItemTable& items = {},
                                 size_t blockBytes = BlockBuffer::kBlockBytes,
                                 const OutputOptions& options = {}) {
  return WriteRangeToString(genType, 1, records, columns, items, blockBytes, options);
}

// The values of one item in records 1..records, one per line, in `encoding`.
inline std::vector<std::string> ItemValuesOf(const ItemDef& item, int64_t records,
                                             Encoding encoding = Encoding::Cp932) {
  OutputOptions options;
  options.encoding = encoding;
  options.lineEnd = LineEnd::Lf;
  const std::string file =
      WriteToString(GEN_TEXT_ITEMS, records, 1, Table({item}), BlockBuffer::kBlockBytes, options);
  std::vector<std::string> values;
  for (size_t at = 0; at < file.size();) {
    const size_t end = file.find('\n', at);
    values.push_back(file.substr(at, end - at));
    at = end + 1;
  }
  return values;
}

}  // namespace rowsmith::testing
