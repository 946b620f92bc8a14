/*
 * Sends a run to the record writer for its generation type code, each writer taking the whole
 * context.
 */
#include "engine/writer_context.h"
#include "model/gen_type.h"

namespace rowsmith {

WriterStatus WriteRecords(int genType, WriterContext& context) {
  switch (genType) {
    case GEN_CSV_EASY:
      return WriteCsvEasy(context);
    case GEN_CSV_QUOTED:
      return WriteCsvQuoted(context);
    case GEN_CSV_BARE:
      return WriteCsvBare(context);
    case GEN_TEXT_ZERO:
      return WriteTextZero(context);
    case GEN_TEXT_SPACE:
      return WriteTextSpace(context);
    case GEN_TEXT_RANDOM:
      return WriteTextRandom(context);
    case GEN_TEXT_ITEMS:
      return WriteTextItems(context);
  }
  // A code outside the seven cases above returns GEN_FAILED and writes nothing.
  return WriterStatus::GEN_FAILED;
}

}  // namespace rowsmith
