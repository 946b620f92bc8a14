#pragma once
// The bytes of one record, made from the set-up and the record number alone.
// Any record can be built first, with exactly the bytes it has in the whole
// run, so a run can start anywhere and its records can be built on several
// threads, or several machines, and joined in order.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "engine/block_buffer.h"
#include "model/item_table.h"
#include "model/record_formats.h"
#include "platform/clock.h"
#include "types/value_writer.h"

namespace rowsmith {

// What fixes the bytes of every record of a run.
struct RecordShape {
  const RecordFormat& format;
  int64_t columns;  // nItemCount: columns, characters or item positions; at least 1
  const ItemTable& items;
  const Clock& clock;
  // The output options (seed, encoding, line end, quoting) and the run's
  // moment of the values.
  ValueContext values = {};

  std::string_view LineEnd() const { return LineEndBytes(values.options.lineEnd); }
};

// `values` as a line of `format` writes them: escaped for their place in CSV
// with quoting as RFC 4180 has it, cut or padded to their widths where the
// format has fixed widths.
ValueContext LineValues(const RecordFormat& format, ValueContext values);

// A record's line end, stored as two bytes whatever its size (0 to 2), so that
// it costs one fixed-size copy.
class LineEndBytesOf {
 public:
  explicit LineEndBytesOf(std::string_view bytes) : size_(bytes.size()) {
    std::memcpy(bytes_, bytes.data(), bytes.size());
  }
  char* WriteAt(char* at) const {
    std::memcpy(at, bytes_, 2);
    return at + size_;
  }
  void AppendTo(BlockBuffer& out) const { out.Append(bytes_, size_); }

 private:
  char bytes_[2] = {};
  size_t size_;
};

class RecordBuilder {
 public:
  virtual ~RecordBuilder() = default;
  // Appends record `record` (1-based) whole, line end included. Records in
  // ascending order one after another are cheapest; any order is allowed.
  virtual void Build(int64_t record, BlockBuffer& out) = 0;
};

// A builder of its own for each thread: builders keep state between records.
// `shape` and what it refers to must outlive the builder.
std::unique_ptr<RecordBuilder> MakeRecordBuilder(const RecordShape& shape);

}  // namespace rowsmith
