#pragma once
// Small helpers shared by the engine tests.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/block_buffer.h"
#include "engine/byte_sink.h"
#include "engine/record_loop.h"
#include "engine/writer_context.h"
#include "model/item_table.h"
#include "platform/clock.h"
#include "support/scripted_host.h"

namespace rowsmith::testing {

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

inline ItemTable Table(std::initializer_list<ItemDef> items) {
  ItemTable table;
  for (const ItemDef& item : items) table.Add(item);
  return table;
}

// Runs the writer of `genType` for records first..last into memory with a
// block of `blockBytes`.
inline std::string WriteRangeToString(int genType, int64_t first, int64_t last, int64_t columns,
                                      const ItemTable& items = {},
                                      size_t blockBytes = BlockBuffer::kBlockBytes) {
  FixedClock clock(kMarch5th2024);
  StringSink sink;
  BlockBuffer out(sink);
  if (!out.Allocate(blockBytes)) return "allocation failed";
  ScriptedHost host;
  std::atomic<int32_t> busy{1};
  RecordLoop loop(last - first + 1, busy, host);
  WriterContext context{{genType, columns, items, clock}, first, last, out, loop};
  WriterStatus status = WriteRecords(context);
  if (status != WriterStatus::GEN_DONE) {
    return "writer result " + std::to_string(static_cast<int>(status));
  }
  return sink.bytes;
}

// The whole run of `genType` into memory.
inline std::string WriteToString(int genType, int64_t records, int64_t columns,
                                 const ItemTable& items = {},
                                 size_t blockBytes = BlockBuffer::kBlockBytes) {
  return WriteRangeToString(genType, 1, records, columns, items, blockBytes);
}

}  // namespace rowsmith::testing
