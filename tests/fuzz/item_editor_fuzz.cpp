// Any bytes as the item editor's boxes: the first byte picks the type, the
// rest is split at NUL bytes into the item number, the data length, the
// initial value, the increment and the string. Items are added to one table
// until it refuses, and every added item's list row is made.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/item_table.h"
#include "ui/main_dialog/item_editor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rowsmith::ItemTable table;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  while (!rest.empty()) {
    rowsmith::ItemEditorInput input;
    input.typeCode = 1 + static_cast<unsigned char>(rest.front()) % 17;
    rest.remove_prefix(1);
    std::string* fields[] = {&input.itemNoText, &input.dataLenText, &input.initValueText,
                             &input.incrementText, &input.stringText};
    for (std::string* field : fields) {
      const size_t end = rest.find('\0');
      *field = std::string(rest.substr(0, end));
      rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    if (input.stringText.size() > 100) input.stringText.resize(100);  // as the box admits
    rowsmith::ItemAddResult result = rowsmith::AddItemFromEditor(table, input);
    if (result.added) {
      const int32_t index = table.FindByItemNo(result.itemNo);
      if (index < 0) __builtin_trap();  // added, yet not found by its number
      rowsmith::ItemRowTexts(table.At(index));
    }
  }
  return 0;
}
