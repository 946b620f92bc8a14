// Text records: lines of zeros or blanks, of random characters, and of item
// values placed one after another.
#include <algorithm>
#include <cstring>

#include "engine/column_plan.h"
#include "engine/field_value.h"
#include "engine/random_text.h"
#include "engine/record_builder.h"

namespace rowsmith {
namespace {

// Calls `fill(at, piece)` for pieces of at most kMaxPiece that together make
// `count` bytes, then ends the line.
template <class Fill>
void AppendLineInPieces(int64_t count, const LineEndBytesOf& lineEnd, BlockBuffer& out,
                        Fill&& fill) {
  // Each piece is at most kMaxPiece so one Room request can hold it; a count of 0 writes only the
  // line end.
  for (int64_t left = count; left > 0;) {
    size_t piece = static_cast<size_t>(std::min<int64_t>(left, BlockBuffer::kMaxPiece));
    fill(out.Room(piece), piece);
    out.Advance(piece);
    left -= static_cast<int64_t>(piece);
  }
  lineEnd.AppendTo(out);
}

// Writes `columns` copies of one fill byte and the line end; the record number does not change the
// line.
class FillRecordBuilder final : public RecordBuilder {
 public:
  FillRecordBuilder(const RecordShape& shape, char fill)
      : columns_(shape.columns), lineEnd_(shape.LineEnd()), fill_(fill) {}

  void Build(int64_t, BlockBuffer& out) override {
    AppendLineInPieces(columns_, lineEnd_, out,
                       [this](char* at, size_t n) { std::memset(at, fill_, n); });
  }

 private:
  const int64_t columns_;
  const LineEndBytesOf lineEnd_;
  const char fill_;
};

// One draw per character through the whole run: record r starts at draw
// (r - 1) * columns + 1.
class RandomTextRecordBuilder final : public RecordBuilder {
 public:
  explicit RandomTextRecordBuilder(const RecordShape& shape)
      : columns_(shape.columns), lineEnd_(shape.LineEnd()) {}

  void Build(int64_t record, BlockBuffer& out) override {
    // Records out of sequence (a part starting past record 1, or a skip) restart from a fresh
    // CrtRandom's state and discard the draws of earlier records: with 80 columns, record 3
    // discards 160 draws, so the line matches a run written from record 1.
    if (record != nextRecord_) {
      random_.SetState(CrtRandom().State());
      random_.Discard(static_cast<uint64_t>(record - 1) * static_cast<uint64_t>(columns_));
    }
    AppendLineInPieces(columns_, lineEnd_, out,
                       [this](char* at, size_t n) { FillRandomText(random_, at, n); });
    // Consecutive records then continue the same stream without discarding.
    nextRecord_ = record + 1;
  }

 private:
  const int64_t columns_;
  const LineEndBytesOf lineEnd_;
  CrtRandom random_;
  int64_t nextRecord_ = 1;
};

// Writes each planned column's value in plan order, then the line end.
class ItemTextRecordBuilder final : public RecordBuilder {
 public:
  // plan_ and values_ are declared before recordRoom_, so RecordRoom can read them here.
  explicit ItemTextRecordBuilder(const RecordShape& shape)
      : plan_(PlanColumns(shape.items, shape.columns)),
        values_(shape.items, shape.clock, LineValues(shape.format, shape.values)),
        lineEnd_(shape.LineEnd()),
        recordRoom_(RecordRoom()) {
    for (const PlannedColumn& planned : plan_)
      writers_.push_back(values_.WriterOf(planned.itemIndex));
  }

  void Build(int64_t record, BlockBuffer& out) override {
    const uint64_t recordNo = static_cast<uint64_t>(record);
    // The fast path is taken only when the bound for the whole line fits one piece; RecordRoom
    // returns SIZE_MAX otherwise, so this test fails for it.
    if (recordRoom_ <= BlockBuffer::kMaxPiece) {
      // The whole line at once: one look for room instead of one per value.
      char* at = out.Room(recordRoom_);
      for (const FieldValueGenerator::ItemWriter& writer : writers_)
        at = writer.Write(recordNo, at);
      out.AdvanceTo(lineEnd_.WriteAt(at));
      return;
    }
    // Lines whose bound passes kMaxPiece append value by value, each with its own request for
    // room.
    for (const PlannedColumn& planned : plan_) {
      values_.AppendFieldValue(recordNo, planned.itemIndex, out);
    }
    lineEnd_.AppendTo(out);
  }

 private:
  size_t RecordRoom() const {
    // Starts at 2 for the line end and adds each column's room bound.
    size_t room = 2;
    for (const PlannedColumn& planned : plan_) {
      room += values_.RoomFor(planned.itemIndex);
      // Stops summing as soon as the bound passes one piece, so many columns cannot overflow
      // size_t.
      if (room > BlockBuffer::kMaxPiece) return SIZE_MAX;
    }
    return room;
  }

  const std::vector<PlannedColumn> plan_;
  FieldValueGenerator values_;
  std::vector<FieldValueGenerator::ItemWriter> writers_;  // by plan_
  const LineEndBytesOf lineEnd_;
  const size_t recordRoom_;
};

}  // namespace

// Each factory returns a new builder that keeps copies of the shape's columns and line end.
std::unique_ptr<RecordBuilder> MakeFillRecordBuilder(const RecordShape& shape, char fill) {
  return std::make_unique<FillRecordBuilder>(shape, fill);
}

std::unique_ptr<RecordBuilder> MakeRandomTextRecordBuilder(const RecordShape& shape) {
  return std::make_unique<RandomTextRecordBuilder>(shape);
}

std::unique_ptr<RecordBuilder> MakeItemTextRecordBuilder(const RecordShape& shape) {
  return std::make_unique<ItemTextRecordBuilder>(shape);
}

}  // namespace rowsmith
