// Any bytes as an item's parameter line, read for every type of the catalogue
// and for a code it lacks. A refusal is put into words; a line that reads,
// formatted and read again, gives the same parameters.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/item_params.h"
#include "types/param_check.h"
#include "types/type_catalogue.h"

namespace {

void Require(bool holds) {
  if (!holds) __builtin_trap();
}

void ReadFor(int32_t typeCode, std::string_view line) {
  rowsmith::CheckedParamLine checked = rowsmith::ReadParamLine(typeCode, line);
  if (checked.problem) {
    rowsmith::ItemDef item;
    item.nTypeNo = typeCode;
    item.szTypeName = std::string(line.substr(0, 8));
    rowsmith::DescribeParamProblem(item, *checked.problem);
    return;
  }
  const std::string formatted = rowsmith::FormatParamLine(checked.params);
  rowsmith::CheckedParamLine again = rowsmith::ReadParamLine(typeCode, formatted);
  Require(!again.problem);
  Require(again.params == checked.params);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  for (const rowsmith::TypeInfo& type : rowsmith::TypeCatalogue()) ReadFor(type.code, line);
  ReadFor(0, line);
  return 0;
}
