// CSV records: every column a default cell (a format without items), or item
// values where items are defined, with or without quotes.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "engine/column_plan.h"
#include "engine/default_cells.h"
#include "engine/field_value.h"
#include "engine/record_builder.h"

namespace rowsmith {
namespace {

// Default cells made once per run take at most this much memory in all; the
// rest are appended cell by cell.
constexpr size_t kMadeCellsBudget = size_t{1} << 20;

// A stretch of a CSV line: the default cells of columns first..last, or the
// one column of an item.
struct CsvSegment {
  int64_t first;
  int64_t last;
  int32_t itemIndex;  // -1 for default cells
  std::optional<MadeDefaultCells> made;
  // An item's separator and opening quote, those it has of the two.
  char opening[2] = {};
  size_t openingSize = 0;
  FieldValueGenerator::ItemWriter value;  // an item's, once the generator is made
  // Its blanks are NULL: a line with quotes writes the separator alone for them.
  bool nullable = false;
};

CsvSegment ItemSegment(const PlannedColumn& planned, bool quoted) {
  CsvSegment segment{planned.column, planned.column, planned.itemIndex, std::nullopt};
  if (planned.column > 1) segment.opening[segment.openingSize++] = ',';
  if (quoted) segment.opening[segment.openingSize++] = '"';
  return segment;
}

std::vector<CsvSegment> LayOutLine(const std::vector<PlannedColumn>& plan, int64_t columns,
                                   bool quoted) {
  std::vector<CsvSegment> segments;
  size_t budget = kMadeCellsBudget;
  auto addDefaultCells = [&](int64_t first, int64_t last) {
    if (first > last) return;
    auto made = MadeDefaultCells::Make(first, last, quoted, budget);
    if (made) budget -= made->Size();
    segments.push_back({first, last, -1, std::move(made)});
  };
  int64_t next = 1;
  for (const PlannedColumn& planned : plan) {
    addDefaultCells(next, planned.column - 1);
    segments.push_back(ItemSegment(planned, quoted));
    next = planned.column + 1;
  }
  addDefaultCells(next, columns);
  return segments;
}

class CsvRecordBuilder final : public RecordBuilder {
 public:
  CsvRecordBuilder(const RecordShape& shape, const std::vector<PlannedColumn>& plan, bool quoted)
      : segments_(LayOutLine(plan, shape.columns, quoted)),
        values_(shape.items, shape.clock, LineValues(shape.format, shape.values)),
        lineEnd_(shape.LineEnd()),
        quoted_(quoted),
        recordRoom_(RecordRoom()),
        hasDefaultCells_(HasDefaultCells()) {
    for (CsvSegment& segment : segments_) {
      if (segment.itemIndex < 0) continue;
      // Without quotes a blank is an empty field, NULL to a loader, anyway.
      segment.value = quoted ? values_.NullableWriterOf(segment.itemIndex)
                             : values_.WriterOf(segment.itemIndex);
      segment.nullable = segment.value.MayBeNull();
      nullable_ = nullable_ || segment.nullable;
    }
    if (!hasDefaultCells_ && recordRoom_ <= BlockBuffer::kMaxPiece) LayOutItemLine(shape);
  }

  void Build(int64_t record, BlockBuffer& out) override {
    if (!itemLine_.empty()) {
      // Lines without NULL items do not ask about them.
      if (nullable_) {
        BuildItemLine<true>(static_cast<uint64_t>(record), out);
      } else {
        BuildItemLine<false>(static_cast<uint64_t>(record), out);
      }
      return;
    }
    if (hasDefaultCells_ && record != nextRecord_) {
      recordDigits_.Set(static_cast<uint64_t>(record));
    }
    if (recordRoom_ <= BlockBuffer::kMaxPiece) {
      // The whole line at once: one look for room instead of one per cell.
      char* at = out.Room(recordRoom_);
      for (CsvSegment& segment : segments_) {
        at = segment.itemIndex < 0 ? segment.made->WriteTo(recordDigits_, at)
                                   : WriteItem(segment, record, at);
      }
      out.AdvanceTo(lineEnd_.WriteAt(at));
    } else {
      for (CsvSegment& segment : segments_) AppendSegment(segment, record, out);
      lineEnd_.AppendTo(out);
    }
    if (hasDefaultCells_) recordDigits_.Increment();
    nextRecord_ = record + 1;
  }

 private:
  // Separator, quotes and value; `at` has ItemRoom(segment) bytes. The
  // opening and the closing quote are stored whether or not they are there
  // and then stepped over or not, which is cheaper than asking.
  char* WriteItem(const CsvSegment& segment, int64_t record, char* at) {
    std::memcpy(at, segment.opening, 2);
    if (segment.nullable && segment.value.IsNull(static_cast<uint64_t>(record))) {
      return at + segment.openingSize - 1;  // the separator without the quote
    }
    at = segment.value.Write(static_cast<uint64_t>(record), at + segment.openingSize);
    *at = '"';
    return at + (quoted_ ? 1 : 0);
  }
  size_t ItemRoom(const CsvSegment& segment) const {
    return 3 + values_.RoomFor(segment.itemIndex);
  }

  void AppendSegment(CsvSegment& segment, int64_t record, BlockBuffer& out) {
    if (segment.itemIndex < 0) {
      if (segment.made) {
        segment.made->AppendTo(recordDigits_, out);
      } else {
        AppendDefaultCells(recordDigits_, segment.first, segment.last, quoted_, out);
      }
    } else if (ItemRoom(segment) <= BlockBuffer::kMaxPiece) {
      out.AdvanceTo(WriteItem(segment, record, out.Room(ItemRoom(segment))));
    } else if (segment.nullable && segment.value.IsNull(static_cast<uint64_t>(record))) {
      out.Append(segment.opening, segment.openingSize - 1);
    } else {  // a long text
      out.Append(segment.opening, segment.openingSize);
      values_.AppendFieldValue(static_cast<uint64_t>(record), segment.itemIndex, out);
      if (quoted_) out.Append('"');
    }
  }

  // A line of items alone, whole at once: what comes between two values (a closing
  // quote, the comma, an opening quote) is one store of four bytes, and so is the last
  // closing quote with the line end.
  struct ItemStep {
    FieldValueGenerator::ItemWriter value;
    char after[4] = {};
    size_t afterSize = 0;
    bool nullable = false;
  };

  void LayOutItemLine(const RecordShape& shape) {
    const std::string quote = quoted_ ? "\"" : "";
    const std::string between = quote + "," + quote;
    const std::string last = quote + std::string(shape.LineEnd());
    lineStartSize_ = quote.size();
    std::memcpy(lineStart_, quote.data(), quote.size());
    for (const CsvSegment& segment : segments_) {
      const std::string& after = &segment == &segments_.back() ? last : between;
      ItemStep& step = itemLine_.emplace_back();
      step.value = segment.value;
      std::memcpy(step.after, after.data(), after.size());
      step.afterSize = after.size();
      step.nullable = segment.nullable;
    }
  }

  template <bool kNulls>
  void BuildItemLine(uint64_t record, BlockBuffer& out) {
    char* at = out.Room(recordRoom_);
    std::memcpy(at, lineStart_, sizeof lineStart_);
    at += lineStartSize_;
    for (const ItemStep& step : itemLine_) {
      if (kNulls && step.nullable && step.value.IsNull(record)) {
        // NULL: the opening quote laid before it is taken back, and its
        // closing quote left out of what follows.
        --at;
        std::memcpy(at, step.after + 1, sizeof step.after - 1);
        at += step.afterSize - 1;
        continue;
      }
      at = step.value.Write(record, at);
      std::memcpy(at, step.after, sizeof step.after);
      at += step.afterSize;
    }
    out.AdvanceTo(at);
  }

  // The most a line can take, or more than a piece when part of it is not
  // made up front.
  size_t RecordRoom() const {
    size_t room = 2;
    for (const CsvSegment& segment : segments_) {
      if (segment.itemIndex >= 0) {
        room += ItemRoom(segment);
      } else if (segment.made) {
        room += segment.made->Size();
      } else {
        return SIZE_MAX;
      }
      if (room > BlockBuffer::kMaxPiece) return SIZE_MAX;
    }
    return room;
  }

  bool HasDefaultCells() const {
    for (const CsvSegment& segment : segments_) {
      if (segment.itemIndex < 0) return true;
    }
    return false;
  }

  std::vector<CsvSegment> segments_;
  FieldValueGenerator values_;
  const LineEndBytesOf lineEnd_;
  const bool quoted_;
  const size_t recordRoom_;
  const bool hasDefaultCells_;  // the record digits are kept only for them
  bool nullable_ = false;       // an item whose blanks are NULL
  RecordDigits recordDigits_{1};
  int64_t nextRecord_ = 1;
  // Without default cells and with a line that fits a piece: the line as its items.
  std::vector<ItemStep> itemLine_;
  char lineStart_[4] = {};  // an opening quote or nothing
  size_t lineStartSize_ = 0;
};

}  // namespace

// Without items every column is a default cell.
std::unique_ptr<RecordBuilder> MakeCsvRecordBuilder(const RecordShape& shape) {
  const std::vector<PlannedColumn> plan = shape.format.writesItems
                                              ? PlanColumns(shape.items, shape.columns)
                                              : std::vector<PlannedColumn>{};
  return std::make_unique<CsvRecordBuilder>(shape, plan, shape.format.quoted);
}

}  // namespace rowsmith
