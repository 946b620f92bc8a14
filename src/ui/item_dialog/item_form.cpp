/*
 * Builds the item dialog's fields for an item of a catalogued type, and turns the texts typed into
 * them back into an item. The constructor puts first the boxes the main editor would use for the
 * type: three serial numbers, one string, or none. One field per parameter of the type follows,
 * each starting from the item's stored value or the parameter's default. Problem and Item take
 * texts in that same field order, index for index. Problem checks the digit boxes, then the type's
 * parameter rules, then the item's width; Item is for texts Problem accepts, since an unreadable
 * number becomes 0 there.
 */
#include "ui/item_dialog/item_form.h"

#include <limits>

#include "engine/item_width_check.h"
#include "model/data_type.h"
#include "model/param_values.h"
#include "platform/cp932.h"
#include "types/param_check.h"
#include "ui/common/item_boxes.h"
#include "ui/common/window_texts.h"
#include "ui/item_dialog/item_dialog_texts.h"
#include "ui/item_dialog/param_box_text.h"
#include "ui/item_dialog/param_words.h"

namespace rowsmith {
namespace {

// A box of the main editor that a type of the seventeen uses, with the limits
// it has there.
ItemFormField OwnField(FieldTarget target, std::string_view label, int maxBytes, bool digitsOnly,
                       std::string text) {
  ItemFormField field;
  field.target = target;
  field.label = std::string(label);
  field.maxBytes = maxBytes;
  field.digitsOnly = digitsOnly;
  field.text = std::move(text);
  return field;
}

// The own fields come before every parameter field, and their spec stays null, which is how Params
// and Problem tell them apart from parameter fields.
std::vector<ItemFormField> OwnFields(const TypeInfo& type, const ItemDef& item) {
  switch (type.boxes) {
    case ItemBoxes::Serial:
      // All three serial boxes are digits-only, so Problem requires each to read as a 32-bit
      // integer; the string box has no such check.
      return {OwnField(FieldTarget::DataLen, ui_text::kDataLenLabel, kDataLenMaxBytes, true,
                       std::to_string(item.nDataLen)),
              OwnField(FieldTarget::InitValue, ui_text::kInitValueLabel, kInitValueMaxBytes, true,
                       std::to_string(item.nInitValue)),
              OwnField(FieldTarget::Increment, ui_text::kIncrementLabel, kIncrementMaxBytes, true,
                       std::to_string(item.nIncrement))};
    case ItemBoxes::String:
      return {OwnField(FieldTarget::String, ui_text::kStringLabel, kStringMaxBytes, false,
                       item.szText)};
    case ItemBoxes::None:
      break;
  }
  return {};
}

// Only Flag, Word and WordList get widgets of their own; every other kind, Text and the other
// lists included, is edited as a plain line.
FieldEditorKind EditorOf(ParamKind kind) {
  switch (kind) {
    case ParamKind::Flag:
      return FieldEditorKind::CheckBox;
    case ParamKind::Word:
      return FieldEditorKind::DropDown;
    case ParamKind::WordList:
      return FieldEditorKind::CheckList;
    default:
      return FieldEditorKind::Line;
  }
}

ItemFormField ParamField(const ParamSpec& spec, const ParamList& params) {
  ItemFormField field;
  field.spec = &spec;
  field.editor = EditorOf(spec.kind);
  field.label = std::string(spec.label);
  // Only a Text parameter has a byte limit, taken from the spec's high bound; every other kind
  // keeps maxBytes 0, meaning no limit.
  if (spec.kind == ParamKind::Text) field.maxBytes = static_cast<int>(spec.high);
  field.words = spec.words;
  // wordTexts follows words index for index, so a drop-down entry and its word share a position.
  for (std::string_view word : spec.words) field.wordTexts.push_back(ParamWordText(spec.key, word));
  // A key the item does not set shows the spec's default. The stored value is escaped, and
  // BoxTextOfValue turns it into box notation.
  field.text = BoxTextOfValue(spec, params.Find(spec.key).value_or(spec.defaultValue));
  return field;
}

// ReadInteger reads 64 bits. Text such as "2147483648", which is past the 32-bit range, gives
// nullopt just as unreadable text does.
std::optional<int32_t> ReadInt32(std::string_view text) {
  const std::optional<int64_t> value = ReadInteger(text);
  if (!value || *value < std::numeric_limits<int32_t>::min() ||
      *value > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(*value);
}

}  // namespace

// The fields read base_ rather than base, which has already been moved into base_.
ItemForm::ItemForm(ItemDef base, const TypeInfo& type) : base_(std::move(base)), type_(&type) {
  fields_ = OwnFields(type, base_);
  for (const ParamSpec& spec : type.params) fields_.push_back(ParamField(spec, base_.params));
}

ItemForm ItemForm::ForNewItem(int32_t itemNo, int32_t typeCode) {
  // typeCode must name a catalogued type, because FindType's result is dereferenced without a
  // check.
  const TypeInfo& type = *FindType(typeCode);
  ItemDef item;
  item.nItemNo = itemNo;
  item.nTypeNo = typeCode;
  // The stored type name is converted to code page 932, like the item's other texts.
  item.szTypeName = Cp932Literal(type.name);
  return ItemForm(std::move(item), type);
}

std::optional<ItemForm> ItemForm::ForItem(const ItemDef& item) {
  // An inert item gets no form even when its code is in the catalogue.
  const TypeInfo* type = item.inertType ? nullptr : FindType(item.nTypeNo);
  if (!type) return std::nullopt;
  return ItemForm(item, *type);
}

// Item 5 with code 30 gives "項目番号5（コード30）" followed by kNoTypeToEdit.
std::string NoFormMessage(const ItemDef& item) {
  return "項目番号" + std::to_string(item.nItemNo) + "（コード" + std::to_string(item.nTypeNo) +
         "）" + std::string(item_dialog_text::kNoTypeToEdit);
}

std::string ItemForm::Heading() const {
  // Uses the catalogue's UTF-8 type name, not the item's stored szTypeName.
  return "項目番号" + std::to_string(base_.nItemNo) + "（" + std::string(type_->name) + "）";
}

// Own fields are skipped. A box that gives no value leaves its key unset rather than empty. texts
// needs an entry for every field.
ParamList ItemForm::Params(const std::vector<std::string>& texts) const {
  ParamList params;
  for (size_t i = 0; i < fields_.size(); ++i) {
    if (!fields_[i].spec) continue;
    if (auto value = ValueOfBoxText(*fields_[i].spec, texts[i])) {
      params.Set(fields_[i].spec->key, *value);
    }
  }
  return params;
}

std::optional<ItemFormProblem> ItemForm::Problem(const std::vector<std::string>& texts) const {
  for (size_t i = 0; i < fields_.size(); ++i) {
    const ItemFormField& field = fields_[i];
    // The first digit box that does not read as an int32 is reported, with its own index, before
    // any parameter rule is checked.
    if (field.digitsOnly && !ReadInt32(texts[i])) {
      return ItemFormProblem{
          Heading() + "の「" + field.label + "」：" + std::string(item_dialog_text::kNotANumber),
          i};
    }
  }
  // What a run checks of the item alone, so that OK never takes an item the run refuses.
  std::optional<ParamProblem> problem = CheckItemParams(type_->code, Params(texts));
  // The width check runs only when the parameters pass. By then every digit box has read, so
  // Item's fallback to 0 is not reached.
  if (!problem) problem = CheckItemWidth(Item(texts));
  if (!problem) return std::nullopt;
  // A problem whose key matches no parameter field, such as one about an own box, is placed on
  // field 0.
  size_t at = 0;
  for (size_t i = 0; i < fields_.size(); ++i) {
    if (fields_[i].spec && fields_[i].spec->key == problem->key) at = i;
  }
  return ItemFormProblem{DescribeParamProblem(base_, *problem, KeyNaming::LabelAndKey), at};
}

// Starting from base_ keeps the number, the type and the place; only the fields' targets and the
// parameters are replaced.
ItemDef ItemForm::Item(const std::vector<std::string>& texts) const {
  ItemDef item = base_;
  for (size_t i = 0; i < fields_.size(); ++i) {
    switch (fields_[i].target) {
      case FieldTarget::DataLen:
        item.nDataLen = ReadInt32(texts[i]).value_or(0);
        break;
      case FieldTarget::InitValue:
        item.nInitValue = ReadInt32(texts[i]).value_or(0);
        break;
      case FieldTarget::Increment:
        item.nIncrement = ReadInt32(texts[i]).value_or(0);
        break;
      case FieldTarget::String:
        item.szText = texts[i];
        break;
      case FieldTarget::Param:
        break;
    }
  }
  // The serial text is rebuilt from the three numbers just read, so it never keeps the base item's
  // old values.
  if (type_->boxes == ItemBoxes::Serial) item.szText = SerialText(item);
  item.params = NormalizeParams(type_->code, Params(texts));
  return item;
}

}  // namespace rowsmith
