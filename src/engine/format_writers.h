#pragma once
// The engine's half of each record format's row: how its records are made,
// beside the model's description of the format (model/record_formats.h),
// found by the format's id. Looked up once per run, never per record.
#include <memory>
#include <string_view>

#include "engine/record_builder.h"
#include "engine/writer_context.h"
#include "model/record_formats.h"

namespace rowsmith {

// When a run of the format builds its records on several threads.
enum class Threading {
  Never,     // written faster on one thread than built on several
  Always,    // as long as its items, whatever the columns
  UpToLimit  // unless the columns make a line too long to hold a few at a time
};

struct FormatWriter {
  std::string_view id;  // the model's row of the format
  std::unique_ptr<RecordBuilder> (*makeBuilder)(const RecordShape& shape);
  // The whole run at once, where that beats building record by record;
  // nullptr: the builder's records through the record loop.
  WriterStatus (*writeRun)(WriterContext& context);
  Threading threading;
};

const FormatWriter& WriterOf(const RecordFormat& format);

}  // namespace rowsmith
