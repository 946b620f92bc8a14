#include "engine/record_builder.h"

#include "model/gen_type.h"

namespace rowsmith {

std::unique_ptr<RecordBuilder> MakeRecordBuilder(const RecordShape& shape) {
  switch (shape.genType) {
    case GEN_CSV_EASY:
    case GEN_CSV_QUOTED:
    case GEN_CSV_BARE:
      return MakeCsvRecordBuilder(shape);
    case GEN_TEXT_ZERO:
      return MakeFillRecordBuilder(shape, '0');
    case GEN_TEXT_SPACE:
      return MakeFillRecordBuilder(shape, ' ');
    case GEN_TEXT_RANDOM:
      return MakeRandomTextRecordBuilder(shape);
    case GEN_TEXT_ITEMS:
      return MakeItemTextRecordBuilder(shape);
  }
  return nullptr;
}

}  // namespace rowsmith
