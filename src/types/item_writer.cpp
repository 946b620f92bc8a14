#include "types/item_writer.h"

#include <string>
#include <utility>

#include "model/problem_characters.h"
#include "types/common_params.h"
#include "types/families.h"
#include "types/type_catalogue.h"

namespace rowsmith {
namespace {

class NothingWriter final : public ValueWriter {
 public:
  size_t Longest() const override { return 0; }
  char* Write(uint64_t, char* at) override { return at; }
};

FixedWidth WidthOf(const ItemDef& item, const CommonParamValues& params, Encoding encoding) {
  const bool number = IsNumberType(item.nTypeNo);
  return {static_cast<size_t>(*params.width), params.alignRight.value_or(number),
          params.zeroPad.value_or(number) ? '0' : ' ', encoding};
}

}  // namespace

ItemWriterParts MakeItemWriter(const ItemDef& item, const ValueContext& context) {
  ItemWriterParts parts;
  if (item.inertType) {  // a code an older file gave: nothing is written, not even a width
    parts.writer = std::make_unique<NothingWriter>();
    return parts;
  }
  const CommonParamValues params = CommonParamValues::Of(item.params);
  const Encoding encoding = context.options.encoding;
  // One order, value, inject, blank, width, for every type:
  // - inject changes a character of the value, so it wraps the value itself;
  // - blank comes after inject, so a blank record stays empty whatever inject
  //   draws, and it is outermost but for width, so a CSV line can tell its
  //   blanks apart to write them as NULL;
  // - width comes last: it pads or cuts what was written, a character inject
  //   widened and a blank (all spaces) alike, so that columns keep their place.
  parts.writer = MakeValueWriter(item, context);
  if (parts.writer) {
    const int32_t inject = params.injectHundredths;
    if (inject > 0 && !parts.writer->InjectsItself()) {
      parts.writer = WrapInject(std::move(parts.writer),
                                {context.KeyOf(StreamKind::Inject, item.nItemNo), inject},
                                ProblemCharacterPools(params.injectSet, encoding), encoding);
    }
    const int32_t blank = params.blankHundredths;
    if (blank > 0) {
      const RecordChance chance{context.KeyOf(StreamKind::Blank, item.nItemNo), blank};
      if (params.blankAsNull) {
        parts.unlessNull = parts.writer.get();
        parts.nullBlank = chance;
      }
      parts.writer = WrapBlank(std::move(parts.writer), chance);
    }
  } else {
    parts.writer = std::make_unique<NothingWriter>();  // not a type code: nothing is written
  }
  if (context.fixedWidths && params.width) {
    const FixedWidth width = WidthOf(item, params, encoding);
    parts.width = width.width;
    parts.writer = WrapWidth(std::move(parts.writer), width);
    parts.unlessNull = nullptr;  // the blanks are spaces of the width
  }
  return parts;
}

}  // namespace rowsmith
