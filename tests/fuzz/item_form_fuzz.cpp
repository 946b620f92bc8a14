// Any bytes as the item dialog's boxes: the first byte picks the type, the
// rest is split at NUL bytes into the boxes' texts, top to bottom (a box
// without a text keeps the one it starts with). Texts the boxes could not
// hold (not code page 932) are passed over. Whatever the dialog would take
// must make parameters that pass their check and read back unchanged from
// their line, as a settings file will hold them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/item_params.h"
#include "platform/cp932.h"
#include "types/param_check.h"
#include "types/type_catalogue.h"
#include "ui/item_dialog/item_form.h"
#include "ui/main_dialog/param_summary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace rowsmith;
  if (size == 0) return 0;
  const auto types = TypeCatalogue();
  const TypeInfo& type = types[data[0] % types.size()];
  const ItemForm form = ItemForm::ForNewItem(5, type.code);
  std::vector<std::string> texts;
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  for (const ItemFormField& field : form.Fields()) {
    if (rest.empty()) {
      texts.push_back(field.text);
      continue;
    }
    const size_t end = rest.find('\0');
    texts.emplace_back(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (!Cp932ToUtf8(texts.back())) return 0;
  }
  const auto problem = form.Problem(texts);
  if (problem) {
    if (problem->field >= form.Fields().size() || problem->message.empty()) __builtin_trap();
    return 0;
  }
  const ItemDef item = form.Item(texts);
  if (CheckItemParams(type.code, item.params)) __builtin_trap();  // taken, yet refused
  const CheckedParamLine read = ReadParamLine(type.code, FormatParamLine(item.params));
  if (read.problem || !(read.params == item.params)) __builtin_trap();  // not read back
  StringColumnText(item);
  return 0;
}
