/*
 * Builds the 文字列 column by walking the type's parameter specs in catalogue order and rendering
 * each one with BoxTextOfValue. A key the item does not store falls back to the spec's default.
 * The pairs min/max and from/to become a single piece joined by ～, but only when the type has both
 * keys.
 */
#include "ui/main_dialog/param_summary.h"

#include <string_view>

#include "platform/cp932.h"
#include "types/type_catalogue.h"
#include "ui/item_dialog/param_box_text.h"

namespace rowsmith {
namespace {

// Keys that open a range, each with the key that closes it.
struct RangeKeys {
  std::string_view low;
  std::string_view high;
};
constexpr RangeKeys kRanges[] = {{"min", "max"}, {"from", "to"}};

bool IsShownAlways(ParamKind kind) {
  return kind == ParamKind::List || kind == ParamKind::WordList;
}

const RangeKeys* RangeOpenedBy(int32_t typeCode, std::string_view key) {
  for (const RangeKeys& range : kRanges) {
    // A low key opens a range only if the type also has its high key; otherwise it is treated like
    // any other key.
    if (range.low == key && FindParam(typeCode, range.high)) return &range;
  }
  return nullptr;
}

bool ClosesARange(int32_t typeCode, std::string_view key) {
  for (const RangeKeys& range : kRanges) {
    if (range.high == key && FindParam(typeCode, range.low)) return true;
  }
  return false;
}

}  // namespace

std::string StringColumnText(const ItemDef& item) {
  const TypeInfo* type = item.inertType ? nullptr : FindType(item.nTypeNo);
  if (!type || !IsNewDataType(item.nTypeNo)) return item.szText;
  // The sign is converted once to CP932, because the summary is CP932 text.
  static const std::string kRangeSign = Cp932Literal("～");
  auto boxText = [&](const ParamSpec& spec) {
    return BoxTextOfValue(spec, item.params.Find(spec.key).value_or(spec.defaultValue));
  };
  std::string summary;
  auto append = [&summary](const std::string& piece) {
    if (!summary.empty()) summary += ' ';
    summary += piece;
  };
  for (const ParamSpec& spec : type->params) {
    // The high key of a pair is skipped here, since it was already written together with its low
    // key.
    if (spec.key == kBlankKey || spec.key == kNameKey || ClosesARange(type->code, spec.key)) {
      continue;
    }
    if (const RangeKeys* range = RangeOpenedBy(type->code, spec.key)) {
      // For example, min 1 and max 100000 give "1～100000"; a side the item does not store shows
      // its default.
      append(boxText(spec) + kRangeSign + boxText(*FindParam(type->code, range->high)));
    } else if (IsShownAlways(spec.kind)) {
      append(boxText(spec));
    } else if (item.params.Find(spec.key)) {
      // Other kinds appear only when the item stores a value for them, as "key=value".
      append(std::string(spec.key) + "=" + boxText(spec));
    }
  }
  return summary;
}

}  // namespace rowsmith
