// Every mode in every encoding, line end and header choice: the file is the
// same on one thread and on several, its parts joined are the whole file, the
// preview is the start of each file, and a byte-order mark opens the file of
// UTF-8 with BOM and nowhere else.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/file_prologue.h"
#include "engine/generation_run.h"
#include "engine/record_preview.h"
#include "engine_test_util.h"
#include "model/gen_type.h"
#include "reference_writer.h"

namespace rowsmith {
namespace {

namespace fs = std::filesystem;

// Enough records of each mode for a run on threads to take several chunks,
// where the mode is built on threads at all.
struct ModeShape {
  // Compared with GEN_CSV_BARE in the test, so modes numbered up to it count as CSV and write a
  // header line.
  int genType;
  int64_t records;
  int64_t columns;
};
// Text items mode gets many short records and the others few records of 9000 columns. Each file is
// then large enough to split. The counts reach the setup as text.
constexpr ModeShape kShapes[] = {
    {GEN_CSV_EASY, 12, 9000},   {GEN_CSV_QUOTED, 12, 9000}, {GEN_CSV_BARE, 12, 9000},
    {GEN_TEXT_ZERO, 3, 9000},   {GEN_TEXT_SPACE, 3, 9000},  {GEN_TEXT_RANDOM, 130, 9000},
    {GEN_TEXT_ITEMS, 6000, 40},
};

// One combination under test. AllCells crosses the 7 shapes, 4 encodings, 4 line ends and both
// header choices into 224 cells.
struct MatrixCell {
  ModeShape shape;
  Encoding encoding;
  LineEnd lineEnd;
  bool header;
};

// Declared ahead so PrintTo, which gtest calls to show a failing parameter, can reuse the test
// name.
std::string CellName(const ::testing::TestParamInfo<MatrixCell>& info);
void PrintTo(const MatrixCell& c, std::ostream* os) {
  *os << CellName({c, 0});
}

// Indexes the tables by the enums' integer values, so the names are right only while Cp932, Utf8,
// Utf8Bom, EucJpMs and CrLf, Lf, Cr, None count from zero in that order. For example, a UTF-8 with
// BOM, LF, header cell ends in "_utf8bom_lf_header". The name also picks the temporary directory.
std::string CellName(const ::testing::TestParamInfo<MatrixCell>& info) {
  const MatrixCell& c = info.param;
  static constexpr const char* kEncodings[] = {"cp932", "utf8", "utf8bom", "eucjp"};
  static constexpr const char* kLineEnds[] = {"crlf", "lf", "cr", "none"};
  return "mode" + std::to_string(c.shape.genType) + "_" + kEncodings[static_cast<int>(c.encoding)] +
         "_" + kLineEnds[static_cast<int>(c.lineEnd)] + (c.header ? "_header" : "");
}

std::vector<MatrixCell> AllCells() {
  std::vector<MatrixCell> cells;
  for (const ModeShape& shape : kShapes) {
    for (Encoding encoding :
         {Encoding::Cp932, Encoding::Utf8, Encoding::Utf8Bom, Encoding::EucJpMs}) {
      for (LineEnd lineEnd : {LineEnd::CrLf, LineEnd::Lf, LineEnd::Cr, LineEnd::None}) {
        for (bool header : {false, true}) cells.push_back({shape, encoding, lineEnd, header});
      }
    }
  }
  return cells;
}

// Restarts one byte after each hit, so overlapping matches count too: "aaa" holds "aa" twice, and
// "x\r\ny\r\n" holds "\r\n" at 1 and 4, count 2.
size_t Occurrences(std::string_view bytes, std::string_view what) {
  size_t count = 0;
  for (size_t at = bytes.find(what); at != std::string_view::npos; at = bytes.find(what, at + 1)) {
    ++count;
  }
  return count;
}

class OutputMatrix : public ::testing::TestWithParam<MatrixCell> {
 protected:
  // The process id and cell name keep concurrent processes and cells out of each other's
  // directories. Leftovers from an earlier run are removed first.
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("rowsmith-matrix-" + std::to_string(::getpid()) + "-" + CellName({GetParam(), 0}));
    fs::remove_all(root_);
    fs::create_directories(root_);
    const MatrixCell& c = GetParam();
    setup_.genType = c.shape.genType;
    setup_.recordCountText = std::to_string(c.shape.records);
    setup_.itemCountText = std::to_string(c.shape.columns);
    setup_.items = testing::MixedItems();
    setup_.options.encoding = c.encoding;
    setup_.options.lineEnd = c.lineEnd;
    setup_.options.header = c.header;
  }
  void TearDown() override { fs::remove_all(root_); }

  // Runs a whole generation on the calling thread and reads back its file. Each call sets a new
  // output name on the shared setup, so runs keep separate files. The completed name loses its
  // first three characters, a drive prefix such as c:\, and the rest is found under root_. An
  // empty part means the whole file.
  std::string FileOfRun(const std::string& name, int threads, RunPart part = {}) {
    std::atomic<int32_t> busy{1};
    DriveMap drives(root_.string());
    testing::ScriptedHost host;
    RunEnvironment env{clock_, drives};
    env.threads = threads;
    env.part = part;
    setup_.outputNameText = name;
    const RunResult result = GenerateThreadProc(setup_, busy, host, env);
    EXPECT_EQ(result.outcome, RunOutcome::Done) << name;
    return testing::Slurp(root_ / fs::path(result.completedName.substr(3)));
  }

  // The preview, capped at kMaxPreviewRecords, must be a byte prefix of the file or part. A
  // refusal stops only this helper.
  void ExpectPreviewStarts(const std::string& file, RunPart part) {
    const RecordPreview preview = PreviewRecords(setup_, kMaxPreviewRecords, clock_, part);
    ASSERT_EQ(preview.refusal, "");
    EXPECT_FALSE(preview.bytes.empty());
    EXPECT_TRUE(file.starts_with(preview.bytes)) << "part " << part.index;
  }

  // A fixed date makes the runs, parts and previews produce the same values.
  FixedClock clock_{testing::kMarch5th2024};
  rowsmith::Setup setup_;
  fs::path root_;
};

TEST_P(OutputMatrix, ThreadsPartsPreviewAndMarkAgree) {
  const MatrixCell& c = GetParam();
  const std::string whole = FileOfRun("one", 1);
  ASSERT_FALSE(whole.empty());
  // Three threads must give the bytes of one, so chunks are joined in record order.
  EXPECT_TRUE(FileOfRun("three", 3) == whole);
  // Part 1 of 2 on one thread and part 2 on three must concatenate to the whole. The prologue
  // therefore goes only into part 1, and no record is lost or repeated at the split.
  const std::string first = FileOfRun("part1", 1, {1, 2});
  const std::string second = FileOfRun("part2", 3, {2, 2});
  EXPECT_TRUE(first + second == whole);
  ExpectPreviewStarts(whole, {});
  ExpectPreviewStarts(second, {2, 2});

  // The UTF-8 byte-order mark. Exactly one at the front means no chunk or part writes its own.
  const std::string_view mark = "\xEF\xBB\xBF";
  const bool marked = c.encoding == Encoding::Utf8Bom;
  EXPECT_EQ(whole.starts_with(mark), marked);
  EXPECT_EQ(Occurrences(whole, mark), marked ? 1u : 0u);
  EXPECT_FALSE(second.starts_with(mark));

  // One line end a record, and one for the header line of CSV.
  const std::string_view lineEnd = LineEndBytes(c.lineEnd);
  // LineEnd::None has no bytes to count.
  if (!lineEnd.empty()) {
    // Only CSV modes write a header line, one more line end: 12 CSV records with a header give 13.
    const bool headed = c.header && c.shape.genType <= GEN_CSV_BARE;
    EXPECT_EQ(Occurrences(whole, lineEnd), static_cast<size_t>(c.shape.records) + (headed ? 1 : 0));
    EXPECT_TRUE(whole.ends_with(lineEnd));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryCell, OutputMatrix, ::testing::ValuesIn(AllCells()), CellName);

// Lines of zeros or blanks longer than a block are written in pieces: the mark
// still comes first, once.
TEST(LongConstantLines, KeepTheMarkInFront) {
  // A line of this many zeros is far longer than a block, so it is written in pieces.
  const int64_t columns = 2000000;
  FixedClock clock(testing::kMarch5th2024);
  testing::StringSink sink;
  BlockBuffer out(sink);
  ASSERT_TRUE(out.Allocate());
  testing::ScriptedHost host;
  std::atomic<int32_t> busy{1};
  RecordLoop loop(2, busy, host);
  const ItemTable items;
  WriterContext context{{testing::FormatOfMode(GEN_TEXT_ZERO), columns, items, clock,
                         MakeValueContext({.encoding = Encoding::Utf8Bom}, clock)},
                        1,
                        2,
                        out,
                        loop};
  // Prologue first, then the records. The mark comes from the UTF-8 with BOM encoding given to the
  // value context.
  WriteFilePrologue(context.shape, out);
  ASSERT_EQ(WriteRecords(context), WriterStatus::GEN_DONE);
  // Two records of two million zeros, each ended by CR LF, the line end these options give.
  const std::string line = std::string(columns, '0') + "\r\n";
  EXPECT_TRUE(sink.bytes == "\xEF\xBB\xBF" + line + line);
}

}  // namespace
}  // namespace rowsmith
