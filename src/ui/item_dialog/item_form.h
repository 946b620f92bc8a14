#pragma once
// The item dialog's logic, without widgets: which boxes an item's type gets,
// the texts they start with, the first problem of the texts as they stand and
// the item they make. Box texts are code page 932; labels and messages UTF-8.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/item_def.h"
#include "types/type_catalogue.h"

namespace rowsmith {

// The widget a field is edited with, and the notation of its box text.
enum class FieldEditorKind {
  Line,       // a line edit; the text as typed
  CheckBox,   // "1" checked, "0" not
  DropDown,   // one of `words`
  CheckList,  // one check box per word; the checked words joined by "|"
};

// What a field sets on the item.
enum class FieldTarget { Param, DataLen, InitValue, Increment, String };

struct ItemFormField {
  FieldTarget target = FieldTarget::Param;
  const ParamSpec* spec = nullptr;  // Param only
  FieldEditorKind editor = FieldEditorKind::Line;
  std::string label;
  int maxBytes = 0;                         // Line: most code page 932 bytes, 0 for no limit
  bool digitsOnly = false;                  // Line: takes typed digits only
  std::span<const std::string_view> words;  // DropDown, CheckList
  std::vector<std::string_view> wordTexts;  // each word as the dialog shows it (UTF-8)
  std::string text;                         // the box text it starts with
};

struct ItemFormProblem {
  std::string message;
  size_t field = 0;  // the field at fault
};

// Why an item has no form: "項目番号5（コード30）の種類は不明なため、…".
std::string NoFormMessage(const ItemDef& item);

class ItemForm {
 public:
  // A new item of a catalogued type: its defaults, no string, numbers 0.
  static ItemForm ForNewItem(int32_t itemNo, int32_t typeCode);
  // An existing item as it is; nullopt when its code names no type whose
  // settings could be edited (an inert item).
  static std::optional<ItemForm> ForItem(const ItemDef& item);

  // "項目番号3（整数）".
  std::string Heading() const;
  const std::vector<ItemFormField>& Fields() const { return fields_; }

  // The first problem of `texts` (one per field, in field order), keys named
  // by label and key, as a run would find it in the item alone (its values
  // against their width included); nullopt when they make an item.
  std::optional<ItemFormProblem> Problem(const std::vector<std::string>& texts) const;
  // The item `texts` make, for texts without a problem: its number, type and
  // place stay, its parameters are normalized.
  ItemDef Item(const std::vector<std::string>& texts) const;

 private:
  ItemForm(ItemDef base, const TypeInfo& type);

  ParamList Params(const std::vector<std::string>& texts) const;

  ItemDef base_;
  const TypeInfo* type_;
  std::vector<ItemFormField> fields_;
};

}  // namespace rowsmith
