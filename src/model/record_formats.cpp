/*
 * Looks formats up by mode number. The two caption lookups fall back to the format of a default
 * Setup's mode, GEN_CSV_EASY, when a number has no format.
 */
#include "model/record_formats.h"

namespace rowsmith {
namespace {

const RecordFormat& StartingFormat() {
  return *FormatOfGenType(Setup{}.genType);
}

}  // namespace

const RecordFormat* FormatOf(const Setup& setup) {
  return FormatOfGenType(setup.genType);
}

std::string_view ItemCountCaption(int genType) {
  const RecordFormat* format = FormatOfGenType(genType);
  return (format ? *format : StartingFormat()).countCaption;
}

std::string_view ItemNumberCaption(int genType) {
  const RecordFormat* format = FormatOfGenType(genType);
  return (format ? *format : StartingFormat()).numberCaption;
}

}  // namespace rowsmith
